// Qt's folders read from a program folder's qt.conf, as Qt reads the file beside its executable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/qt/qt_conf.h"

namespace pennon::testing {
namespace {

TEST(QtConfTest, FoldersRelativeToThePrefix) {
  struct Case {
    const char* conf;
    const char* plugins;       // below the program folder
    const char* translations;  // below the program folder
  };
  const Case cases[] = {
      // The bundle's own.
      {"[Paths]\nPrefix = .\nPlugins = plugins\nLibraries = lib\n", "plugins", "translations"},
      // Qt's defaults for the keys left out.
      {"[Paths]\n", "plugins", "translations"},
      {"", "plugins", "translations"},
      {"[Paths]\nPrefix = qt\nPlugins = plug-ins\nTranslations = ../texts\n", "qt/plug-ins",
       "texts"},
      // Keys outside [Paths] are not Qt's paths.
      {"[Other]\nPlugins = elsewhere\n", "plugins", "translations"},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("qt.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.conf);
    file.close();
    const std::optional<QtConfFolders> read = ReadQtConf(folder.path().toStdString());
    ASSERT_TRUE(read) << c.conf;
    const QDir dir(folder.path());
    EXPECT_EQ(read->plugins, QDir::cleanPath(dir.filePath(c.plugins))) << c.conf;
    EXPECT_EQ(read->translations, QDir::cleanPath(dir.filePath(c.translations))) << c.conf;
  }
}

TEST(QtConfTest, NothingWithoutAQtConf) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_FALSE(ReadQtConf(folder.path().toStdString()));
  ASSERT_TRUE(QDir(folder.path()).mkdir("qt.conf"));
  EXPECT_FALSE(ReadQtConf(folder.path().toStdString())) << "a folder named qt.conf";
}

}  // namespace
}  // namespace pennon::testing
