// Opening programs, documents and addresses: executables start directly in their working folder,
// everything else goes to xdg-open (here a stand-in that logs its arguments).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "line_log.h"
#include "literal_texts.h"
#include "platform/qt/qt_shell.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

using Lines = std::vector<std::string>;

class ShellTest : public QtFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("work dir"));
    // Both write into one log: the stand-in a line for each argument, the script the folder it
    // runs in and then its arguments.
    WriteScript("bin/xdg-open", "printf 'xdg-open %s\\n' \"$@\" >> '" + Path("log") + "'\n");
    WriteScript("Setup.sh",
                "{ printf 'Setup.sh in %s\\n' \"$(pwd -P)\"; printf '%s\\n' \"$@\"; } >> '" +
                    Path("log") + "'\n");
    for (const char* name : {"readme.txt", "sentinel.txt"}) WriteFile(name, "text");
    for (const char* name : test::kOddFileNames) WriteFile(name, "text");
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
    MakeExecutable(name);
  }
  void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void MakeExecutable(const QString& name) {
    QFile(Path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The whole log once the sentinel document, opened after every other call, has reached the
  // stand-in.
  Lines LogThroughSentinel() {
    Open(Path("sentinel.txt"), folder.path());
    return calls.AwaitThrough(Opened("sentinel.txt"));
  }
  // The stand-in's line for a file of the folder or an address.
  std::string Opened(const QString& file) const {
    return "xdg-open " + (file.contains(':') ? file : Path(file)).toStdString();
  }
  void Open(const QString& file, const QString& directory, const QString& parameters = {},
            const char* verb = kVerbOpen) {
    shell.ShellOpen(*form, verb, file.toStdString(), parameters.toStdString(),
                    directory.toStdString(), 1);
  }

  QTemporaryDir folder;
  LineLog calls{Path("log").toStdString()};
  QByteArray oldPath;
  QtShell shell{paths};
  std::unique_ptr<Form> form;
};

TEST_F(ShellTest, AnExecutableStartsDirectlyInTheWorkingFolder) {
  // Backslashes and another letter case, as a disc made for Windows names it.
  QString windowsStyle = Path("SETUP.SH");
  windowsStyle.replace('/', '\\');
  Open(windowsStyle, Path("work dir"), "/q \"two words\"");
  calls.AwaitLines(3);
  EXPECT_EQ(LogThroughSentinel(),
            (Lines{"Setup.sh in " + QDir(Path("work dir")).canonicalPath().toStdString(), "/q",
                   "two words", Opened("sentinel.txt")}));
}

TEST_F(ShellTest, AddressesDocumentsAndFoldersGoToTheDesktopsHandler) {
  Lines expected;
  const auto open = [&](const QString& file) {
    Open(file.contains(':') ? file : Path(file), folder.path());
    expected.push_back(Opened(file));
    calls.AwaitLines(expected.size());
  };
  open("https://example.org/a?b=c");
  open("mailto:someone@example.org");
  open("readme.txt");
  open("work dir");
  for (const char* name : test::kOddFileNames) open(name);
  expected.push_back(Opened("sentinel.txt"));
  EXPECT_EQ(LogThroughSentinel(), expected);
  for (const char* made : {"pwned", "x"}) {
    EXPECT_FALSE(QFile::exists(made)) << made << " was made in the current folder";
    EXPECT_FALSE(QFile::exists(Path(made))) << made << " was made in the working folder";
  }
}

TEST_F(ShellTest, MissingAndEmptyNamesOpenNothing) {
  // Among them names that Setup.sh would answer to, were a name completed or cut.
  for (const char* name : {"missing.exe", "Setup", "Setup.exe", "Setup.sh.bak"}) {
    Open(Path(name), folder.path());
  }
  Open("", folder.path());
  EXPECT_EQ(LogThroughSentinel(), Lines{Opened("sentinel.txt")});
}

// The exec bit alone starts nothing: a Windows installer, a document on a file system that marks
// every file executable and a program for another processor go to the desktop's handler, which
// offers what can open them, instead of failing unseen.
TEST_F(ShellTest, ExecutableFilesThatThisMachineCannotRunAreDocuments) {
  WriteBytes("setup.exe", QByteArray("MZ\x90\x00 a Windows program", 22));
  WriteBytes("notes.txt", "plain text");
  // An ELF program's identification and type, and 0xB7 in its processor field: 64-bit ARM.
  WriteBytes("arm-program", QByteArray("\x7f"
                                       "ELF\x02\x01\x01",
                                       7) +
                                QByteArray(9, '\0') + QByteArray("\x02\x00\xb7\x00", 4));
  Lines expected;
  for (const char* name : {"setup.exe", "notes.txt", "arm-program"}) {
    MakeExecutable(name);
    Open(Path(name), folder.path());
    expected.push_back(Opened(name));
    calls.AwaitLines(expected.size());
  }
  expected.push_back(Opened("sentinel.txt"));
  EXPECT_EQ(LogThroughSentinel(), expected);
}

// A program asked to run in a terminal runs in the desktop's: xdg-terminal-exec first, else
// x-terminal-emulator with -e, else without one. A document stays a document.
TEST_F(ShellTest, AProgramAskedForATerminalRunsInTheDesktopsTerminal) {
  // Only the stand-ins are on the search path, so that no terminal of this machine is found.
  qputenv("PATH", Path("bin").toUtf8());
  const std::string setup = Path("Setup.sh").toStdString();
  WriteScript("bin/xdg-terminal-exec",
              "printf 'xdg-terminal-exec %s\\n' \"$*\" >> '" + Path("log") + "'\n");
  Open(Path("Setup.sh"), folder.path(), "/q", kVerbTerminal);
  calls.AwaitLines(1);
  QFile::remove(Path("bin/xdg-terminal-exec"));
  WriteScript("bin/x-terminal-emulator",
              "printf 'x-terminal-emulator %s\\n' \"$*\" >> '" + Path("log") + "'\n");
  Open(Path("Setup.sh"), folder.path(), "/q", kVerbTerminal);
  calls.AwaitLines(2);
  QFile::remove(Path("bin/x-terminal-emulator"));
  Open(Path("Setup.sh"), folder.path(), "/q", kVerbTerminal);
  calls.AwaitLines(4);
  Open(Path("readme.txt"), folder.path(), {}, kVerbTerminal);
  calls.AwaitLines(5);
  EXPECT_EQ(LogThroughSentinel(),
            (Lines{"xdg-terminal-exec " + setup + " /q", "x-terminal-emulator -e " + setup + " /q",
                   "Setup.sh in " + QDir(folder.path()).canonicalPath().toStdString(), "/q",
                   Opened("readme.txt"), Opened("sentinel.txt")}));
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
