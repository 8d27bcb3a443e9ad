// The run time on Windows: command-line tail, program folder, drive root, files, text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/win32_run_time.h"
#include "platform/win32/win32_text.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

TEST(Win32RunTime, CommandLineTailFollowsTheProgramName) {
  const struct {
    const wchar_t* commandLine;
    const wchar_t* tail;
  } cases[] = {
      {L"pennon.exe", L""},
      {L"pennon.exe /debug menu\\x.pmf", L"/debug menu\\x.pmf"},
      {L"\"D:\\My Disc\\pennon.exe\" extras.pmf", L"extras.pmf"},
      {L"\"D:\\My Disc\\pennon.exe\"extras.pmf", L""},  // the name runs on to the next blank
      {L"pennon.exe \t  two  blanks kept ", L"two  blanks kept "},
      {L"\"unterminated", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLineTailOf(c.commandLine), c.tail) << Utf8(c.commandLine);
  }
}

TEST(Win32RunTime, FolderHasNoTrailingBackslashExceptAtTheRoot) {
  EXPECT_EQ(FolderOf("D:\\menu\\pennon.exe"), "D:\\menu");
  EXPECT_EQ(FolderOf("D:\\pennon.exe"), "D:\\");
  EXPECT_EQ(FolderOf("\\\\server\\share\\pennon.exe"), "\\\\server\\share");
}

TEST(Win32RunTime, DriveRootIsTheFolderFirstThreeCharacters) {
  Win32Platform platform("E:\\disc\\menu", L"pennon.exe");
  EXPECT_EQ(platform.platform().runTime.ProgramFolder(), "E:\\disc\\menu");
  EXPECT_EQ(platform.platform().runTime.DriveRoot(), "E:\\");
}

TEST(Win32RunTime, ProgramFolderOfTheRunningModule) {
  Win32Platform platform;
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::string folder = platform.platform().runTime.ProgramFolder();
  EXPECT_EQ(Utf8(path).rfind(folder + "\\", 0), 0u) << folder;
  EXPECT_NE(folder.back(), '\\');
}

TEST(Win32RunTime, FilesAreReadWithTheirNamesAsWritten) {
  TempFolder folder;
  const std::string name = folder.Write("Men\xC3\xBC.pmf", "Title=X\r\n");
  Win32Platform platform(folder.path(), L"pennon.exe");
  RunTime& runTime = platform.platform().runTime;
  EXPECT_TRUE(runTime.FileExists(name));
  EXPECT_EQ(runTime.ReadInputFile(name), "Title=X\r\n");
  EXPECT_FALSE(runTime.FileExists(folder.path()));  // a folder is no file
  EXPECT_FALSE(runTime.FileExists(folder.path() + "\\missing.pmf"));
  try {
    runTime.ReadInputFile(folder.path() + "\\missing.pmf");
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 53);
  }
}

// PENNON_LANGUAGE replaces the user's list from Windows; without it the list is Windows' own
// (Wine gives the language of the locale it was started in).
TEST(Win32RunTime, UserLanguagesFromPennonLanguageElseFromWindows) {
  Win32Platform platform("E:\\disc", L"pennon.exe");
  RunTime& runTime = platform.platform().runTime;
  _putenv_s("PENNON_LANGUAGE", "de_AT:fr");
  EXPECT_EQ(runTime.UserLanguages(), (std::vector<std::string>{"de-AT", "fr"}));
  _putenv_s("PENNON_LANGUAGE", "");
  const std::vector<std::string> desktop = runTime.UserLanguages();
  ASSERT_FALSE(desktop.empty());
  for (const std::string& tag : desktop) {
    EXPECT_GE(tag.size(), 2u) << tag;
    EXPECT_EQ(tag.find_first_of("_."), std::string::npos) << tag;
  }
}

TEST(Win32Text, Utf8AndUtf16RoundTrip) {
  for (const std::string text :
       {"", "plain", "caf\xC3\xA9", "\xE2\x82\xAC 5", "\xF0\x9F\x8E\xB5"}) {
    EXPECT_EQ(Utf8(Wide(text)), text);
  }
  EXPECT_EQ(Wide("\xF0\x9F\x8E\xB5").size(), 2u);  // one code point, a surrogate pair
  EXPECT_EQ(Wide("a\xFF"), L"a\xFFFD");            // invalid bytes are replaced
}

}  // namespace
}  // namespace pennon::test
