#include "platform/qt/qt_button_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace pennon {
namespace {

// The translation file in `folder` for the first of `languages` that has one: "de-AT" looks for
// qtbase_de_AT.qm, then qtbase_de.qm. Empty where an English language comes first, or none has one.
QString TranslationFor(const QString& folder, const std::vector<std::string>& languages) {
  for (const std::string& tag : languages) {
    QString name = QString::fromStdString(tag).replace('-', '_');
    if (name.section('_', 0, 0).compare("en", Qt::CaseInsensitive) == 0) return {};
    while (!name.isEmpty()) {
      QString file = folder + "/qtbase_" + name + ".qm";
      if (QFileInfo(file).isFile()) return file;
      const int cut = name.lastIndexOf('_');
      name.truncate(cut < 0 ? 0 : cut);
    }
  }
  return {};
}

}  // namespace

void QtButtonTexts::Use(const std::vector<std::string>& languages) {
  const QString file = TranslationFor(
      folder_.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder_, languages);
  if (file == loaded_) return;
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  loaded_.clear();
  if (file.isEmpty()) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file)) return;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  loaded_ = file;
}

}  // namespace pennon
