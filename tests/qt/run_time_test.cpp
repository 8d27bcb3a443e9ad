// The run time on Qt: command line, folders, file input through the path mapper, ending.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "qt_test_support.h"

namespace pennon::testing {
namespace {

TEST(RunTimeTailTest, ArgumentsAreJoinedBySingleBlanks) {
  PathMapper paths;
  struct Case {
    std::vector<std::string> arguments;
    const char* tail;
  };
  const Case cases[] = {
      {{}, ""}, {{"menu.pmf"}, "menu.pmf"}, {{"/debug", "x y.pmf"}, "/debug x y.pmf"}};
  for (const Case& c : cases) EXPECT_EQ(QtRunTime(c.arguments, paths).CommandLineTail(), c.tail);
}

TEST(RunTimeFolderTest, ProgramFolderIsTheExecutablesFolder) {
  PathMapper paths;
  QtRunTime runTime({}, paths);
  EXPECT_EQ(runTime.ProgramFolder(),
            std::filesystem::canonical("/proc/self/exe").parent_path().string());
  const std::string root = runTime.DriveRoot();
  EXPECT_EQ(root.back(), '/');
  EXPECT_EQ(runTime.ProgramFolder().rfind(root == "/" ? "/" : root.substr(0, root.size() - 1), 0),
            0u);
}

// The variables the language list is read from, restored after each test.
class RunTimeLanguageTest : public ::testing::Test {
 protected:
  static constexpr const char* kNames[] = {"PENNON_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                           "LANG"};
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(RunTimeLanguageTest, TheDesktopsListFollowsTheLocaleVariables) {
  using List = std::vector<std::string>;
  struct Case {
    const char* what;
    const char* values[5];  // as kNames orders them; nullptr leaves one unset
    List languages;
  };
  const Case cases[] = {
      {"nothing set is the C locale", {}, {}},
      {"LANG", {nullptr, nullptr, nullptr, nullptr, "de_AT.UTF-8"}, {"de-AT"}},
      {"a modifier is dropped", {nullptr, nullptr, nullptr, nullptr, "de_DE@euro"}, {"de-DE"}},
      {"LC_MESSAGES over LANG",
       {nullptr, nullptr, nullptr, "fr_CA.UTF-8", "de_AT.UTF-8"},
       {"fr-CA"}},
      {"LC_ALL over both", {nullptr, nullptr, "it_IT.UTF-8", "fr_CA", "de_AT"}, {"it-IT"}},
      {"an empty LC_ALL counts as unset", {nullptr, nullptr, "", "fr_CA", "de_AT"}, {"fr-CA"}},
      {"LANGUAGE's list over the locale",
       {nullptr, "pt_BR:es", nullptr, nullptr, "de_AT.UTF-8"},
       {"pt-BR", "es"}},
      {"an empty LANGUAGE counts as unset", {nullptr, "", nullptr, nullptr, "de_AT"}, {"de-AT"}},
      {"LC_ALL=C over LANG", {nullptr, nullptr, "C", nullptr, "de_AT.UTF-8"}, {}},
      {"LANGUAGE under LC_ALL=C", {nullptr, "pt_BR:es", "C", nullptr, "de_AT"}, {}},
      {"LANGUAGE under LANG=POSIX", {nullptr, "pt_BR", nullptr, nullptr, "POSIX"}, {}},
      {"LANGUAGE under C.UTF-8", {nullptr, "pt_BR", nullptr, "C.UTF-8", nullptr}, {}},
      {"LANGUAGE without any locale", {nullptr, "pt_BR", nullptr, nullptr, nullptr}, {}},
      {"LANGUAGE under LC_MESSAGES=C and another LANG",
       {nullptr, "pt_BR", nullptr, "C", "de_AT"},
       {}},
      {"LC_ALL over LC_MESSAGES=C", {nullptr, "pt_BR", "de_AT", "C", nullptr}, {"pt-BR"}},
      {"PENNON_LANGUAGE replaces them all",
       {"nl:fy", "pt_BR", "C", nullptr, "de_AT"},
       {"nl", "fy"}},
  };
  PathMapper paths;
  QtRunTime runTime({}, paths);
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], c.values[i]);
    EXPECT_EQ(runTime.UserLanguages(), c.languages) << c.what;
  }
}

class RunTimeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("Menu"));
    QFile file(folder.filePath("Menu/Vudur.pmf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kContent.data(), static_cast<qint64>(kContent.size()));
    file.close();
    paths.MapDrive('D', folder.path().toStdString());
  }

  static constexpr std::string_view kContent{"Title=Caf\xE9\r\nBgSound=\0x\r\n", 24};
  QTemporaryDir folder;
  PathMapper paths;
  QtRunTime runTime{{}, paths};
};

TEST_F(RunTimeFileTest, FilesAreReadWholeThroughThePathMapper) {
  EXPECT_EQ(runTime.ReadInputFile("d:\\MENU\\vudur.PMF"), kContent);
  struct Case {
    const char* path;
    bool exists;
  };
  for (const Case& c : {Case{"D:\\menu\\vudur.pmf", true}, Case{"D:\\menu", false},
                        Case{"D:\\menu\\other.pmf", false}}) {
    EXPECT_EQ(runTime.FileExists(c.path), c.exists) << c.path;
  }
}

TEST_F(RunTimeFileTest, UnopenableFilesAreFileNotFoundNamedAsGiven) {
  for (const char* path : {"D:\\menu\\other.pmf", "D:\\menu", "D:\\"}) {
    try {
      runTime.ReadInputFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), 53);
      EXPECT_EQ(error.description(), std::string("File not found: ") + path);
    }
  }
}

using RunTimeEndTest = QtFixture;

TEST_F(RunTimeEndTest, EndExitsAtOnceWithStatusZeroAfterFlushing) {
  EXPECT_EXIT(
      {
        std::fputs("pending line", stderr);
        runTime.End();
      },
      ::testing::ExitedWithCode(0), "pending line");
}

TEST_F(RunTimeEndTest, FailShowsTheErrorBoxThenExitsWithStatusOne) {
  EXPECT_EXIT(
      {
        WhenModal([](QWidget* window) {
          auto* box = static_cast<QMessageBox*>(window);
          std::fprintf(stderr, "[%s|%d|%s]", qPrintable(box->windowTitle()),
                       static_cast<int>(box->icon()), qPrintable(box->text()));
          box->button(QMessageBox::Ok)->click();
        });
        runTime.Fail(RuntimeError::FileNotFound("D:\\vudur.pmf"));
      },
      ::testing::ExitedWithCode(1),
      "\\[Pennon\\|3\\|Run-time error '53':\n\nFile not found: D:\\\\vudur.pmf\\]");
}

}  // namespace
}  // namespace pennon::testing
