// The three ways of joining a folder and a name, on the same inputs, so that where they differ
// shows in one table.
#include <gtest/gtest.h>

#include "base/path_rules.h"
#include "platform/fake/fake_platform.h"

namespace pennon {
namespace {

struct JoinCase {
  const char* folder;
  const char* name;
  const char* addingBackslash;   // the menu file, pictures
  const char* droppingDoubled;   // "path+" and "root+" commands
  const char* addingOrDropping;  // the intro movie
};

// Each case: the folder, the name, then what each join makes of them (in C++ notation: "\\" is
// one backslash).
constexpr JoinCase kJoinCases[] = {
    {"D:\\menu", "setup.exe", "D:\\menu\\setup.exe", "D:\\menusetup.exe", "D:\\menu\\setup.exe"},
    {"D:\\menu", "\\setup.exe", "D:\\menu\\\\setup.exe", "D:\\menu\\setup.exe",
     "D:\\menu\\\\setup.exe"},
    {"D:\\menu", "/setup.exe", "D:\\menu\\/setup.exe", "D:\\menu/setup.exe",
     "D:\\menu\\/setup.exe"},
    {"D:\\", "setup.exe", "D:\\setup.exe", "D:\\setup.exe", "D:\\\\setup.exe"},
    {"D:\\", "\\setup.exe", "D:\\\\setup.exe", "D:\\setup.exe", "D:\\setup.exe"},
    {"D:\\", "/setup.exe", "D:\\/setup.exe", "D:\\setup.exe", "D:\\setup.exe"},
    // Only one separator is ever dropped.
    {"D:\\", "\\\\setup.exe", "D:\\\\\\setup.exe", "D:\\\\setup.exe", "D:\\\\setup.exe"},
    // A folder ending in `/` has a separator for the rules that drop one, not for the one that
    // adds a backslash.
    {"/media/cd", "a.pmf", "/media/cd\\a.pmf", "/media/cda.pmf", "/media/cd\\a.pmf"},
    {"/media/cd/", "a.pmf", "/media/cd/\\a.pmf", "/media/cd/a.pmf", "/media/cd/\\a.pmf"},
    {"/media/cd/", "/a.pmf", "/media/cd/\\/a.pmf", "/media/cd/a.pmf", "/media/cd/a.pmf"},
    {"/", "\\a.pmf", "/\\\\a.pmf", "/a.pmf", "/a.pmf"},
    // Empty parts.
    {"", "a.pmf", "\\a.pmf", "a.pmf", "\\a.pmf"},
    {"", "\\a.pmf", "\\\\a.pmf", "\\a.pmf", "\\\\a.pmf"},
    {"D:\\menu", "", "D:\\menu\\", "D:\\menu", "D:\\menu\\"},
    {"D:\\", "", "D:\\", "D:\\", "D:\\\\"},
    {"", "", "\\", "", "\\"},
    // Names are kept as written: blanks, letter case, characters beyond ASCII.
    {"D:\\Men\xC3\xBC", " \xC3\xA9t\xC3\xA9.AVI ", "D:\\Men\xC3\xBC\\ \xC3\xA9t\xC3\xA9.AVI ",
     "D:\\Men\xC3\xBC \xC3\xA9t\xC3\xA9.AVI ", "D:\\Men\xC3\xBC\\ \xC3\xA9t\xC3\xA9.AVI "},
};

TEST(PathRules, EachJoinOnTheSameCases) {
  for (const JoinCase& c : kJoinCases) {
    SCOPED_TRACE(std::string("folder \"") + c.folder + "\", name \"" + c.name + "\"");
    EXPECT_EQ(JoinAddingBackslash(c.folder, c.name), c.addingBackslash);
    EXPECT_EQ(JoinDroppingDoubledSeparator(c.folder, c.name), c.droppingDoubled);
    EXPECT_EQ(JoinAddingOrDroppingSeparator(c.folder, c.name), c.addingOrDropping);
  }
}

TEST(PathRules, InProgramFolderAddsABackslash) {
  for (const JoinCase& c : kJoinCases) {
    FakeRunTime runTime;
    runTime.SetProgramFolder(c.folder);
    EXPECT_EQ(InProgramFolder(runTime, c.name), c.addingBackslash) << c.folder << " " << c.name;
  }
}

}  // namespace
}  // namespace pennon
