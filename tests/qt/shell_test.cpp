// Opening programs, documents and addresses: executables start directly in their working folder,
// everything else goes to xdg-open (here a stand-in that logs its arguments).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/qt/qt_shell.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

class ShellTest : public QtFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("work dir"));
    WriteScript("bin/xdg-open", "printf '%s\\n' \"$@\" >> '" + Path("opened.log") + "'\n");
    WriteScript("Setup.sh", "pwd > '" + Path("marker") + "'\n");
    WriteFile("readme.txt", "text");
    oldPath = qgetenv("PATH");
    qputenv("PATH", (Path("bin") + ":").toUtf8() + oldPath);
    FormDesign design;
    design.name = "AutoMain";
    form = MakeForm(design);
  }
  void TearDown() override { qputenv("PATH", oldPath); }

  QString Path(const QString& name) const { return folder.filePath(name); }
  void WriteFile(const QString& name, const QString& content) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
  }
  void WriteScript(const QString& name, const QString& body) {
    WriteFile(name, "#!/bin/sh\n" + body);
    QFile(Path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The content of a file once it has appeared (written by a started process).
  QString Await(const QString& name) {
    QFile file(Path(name));
    if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 5000)) return {};
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).trimmed();
  }
  void Open(const QString& file, const QString& directory) {
    shell.ShellOpen(*form, "Open", file.toStdString(), "", directory.toStdString(), 1);
  }

  QTemporaryDir folder;
  QByteArray oldPath;
  QtShell shell{paths};
  std::unique_ptr<Form> form;
};

TEST_F(ShellTest, AnExecutableStartsDirectlyInTheWorkingFolder) {
  // Backslashes and another letter case, as a disc made for Windows names it.
  QString windowsStyle = Path("SETUP.SH");
  windowsStyle.replace('/', '\\');
  Open(windowsStyle, Path("work dir"));
  EXPECT_EQ(Await("marker"), QDir(Path("work dir")).canonicalPath());
}

TEST_F(ShellTest, AddressesAndDocumentsGoToTheDesktopsHandler) {
  Open("https://example.org/a?b=c", folder.path());
  EXPECT_EQ(Await("opened.log"), "https://example.org/a?b=c");
  QFile::remove(Path("opened.log"));
  Open(Path("readme.txt"), folder.path());
  EXPECT_EQ(Await("opened.log"), Path("readme.txt"));
}

TEST_F(ShellTest, MissingAndEmptyNamesOpenNothing) {
  Open(Path("missing.exe"), folder.path());
  Open("", folder.path());
  Open("mailto:someone@example.org", folder.path());  // the one that opens something
  EXPECT_EQ(Await("opened.log"), "mailto:someone@example.org");
  EXPECT_FALSE(QFile::exists(Path("marker")));
}

TEST(AddressTest, SchemesNeedTwoLettersAndAColon) {
  struct Case {
    const char* text;
    bool address;
  };
  for (const Case& c : {Case{"http://x/", true}, Case{"mailto:a@b", true}, Case{"ftp:x", true},
                        Case{"D:\\setup.exe", false}, Case{"setup.exe", false}, Case{"http", false},
                        Case{"", false}, Case{"1x:y", false}}) {
    EXPECT_EQ(IsAddress(c.text), c.address) << c.text;
  }
}

}  // namespace
}  // namespace pennon::testing
