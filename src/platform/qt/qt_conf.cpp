#include "platform/qt/qt_conf.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pennon {

std::optional<QtConfFolders> ReadQtConf(const std::string& folder) {
  const QDir dir(QString::fromStdString(folder));
  const QString file = dir.filePath("qt.conf");
  if (!QFileInfo(file).isFile()) return std::nullopt;
  QSettings conf(file, QSettings::IniFormat);
  conf.beginGroup("Paths");
  // Qt's defaults for the keys a qt.conf leaves out.
  const QDir prefix(dir.filePath(conf.value("Prefix", ".").toString()));
  return QtConfFolders{
      QDir::cleanPath(prefix.filePath(conf.value("Plugins", "plugins").toString())),
      QDir::cleanPath(prefix.filePath(conf.value("Translations", "translations").toString()))};
}

}  // namespace pennon
