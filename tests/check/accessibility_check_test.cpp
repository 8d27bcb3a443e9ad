// pennon-check on what makes a menu hard to use without sight or with weak sight: visible buttons
// with blank captions, and captions whose colour stands out too little from the window's
// background; and the contrast ratio itself, against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "caption_contrast.h"
#include "check_support.h"

namespace pennon {
namespace {

// One pair of colours and the contrast ratio expected of it; the name is printed when the pair
// fails.
struct RatioCase {
  const char* name;
  Colour a, b;
  // The lighter luminance plus 0.05 over the darker plus 0.05: white and black give (1 + 0.05) /
  // (0 + 0.05) = 21, and a colour against itself gives 1, the lowest ratio there is.
  double ratio;
};

// 0x00BBGGRR: pure red, green and blue differ in luminance, so a channel read in the wrong order
// shows.
const std::vector<RatioCase> kRatioCases = {
    {"black on white", 0x000000, 0xFFFFFF, 21.0},
    {"the order of the two colours does not count", 0xFFFFFF, 0x000000, 21.0},
    {"a colour against itself", 0x6E6E6E, 0x6E6E6E, 1.0},
    {"red is the first byte", 0x0000FF, 0x000000, (0.2126 + 0.05) / 0.05},
    {"green is the second byte", 0x00FF00, 0x000000, (0.7152 + 0.05) / 0.05},
    {"blue is the third byte", 0xFF0000, 0x000000, (0.0722 + 0.05) / 0.05},
    {"the top byte is not a channel", 0x01000000, 0x000000, 1.0},
    // #767676 is the lightest grey that keeps 4.5:1 on white.
    {"#767676 on white", 0x767676, 0xFFFFFF, 4.5422},
    {"#777777 on white", 0x777777, 0xFFFFFF, 4.4781},
    // Below 0.04045 a channel is linear: 10 / 255 / 12.92.
    {"a channel in the linear part", 0x00000A, 0x000000, (0.2126 * 10 / 255 / 12.92 + 0.05) / 0.05},
};

TEST(ContrastRatio, FollowsTheLuminanceOfWcag2) {
  for (const RatioCase& c : kRatioCases) {
    // The ratios of the greys are rounded to four places, which the tolerance allows for; 4.5422
    // and 4.4781, on either side of the 4.5 limit, stay far apart.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 1e-4) << c.name;
  }
}

// A value with its top bit set names a system colour by number. Button text and button face
// resolve to fixed colours; the window background and a number that is no system colour give
// nullopt, which a caller can tell from black, a real result here.
TEST(ContrastRatio, SystemColoursOfTheWindowTakeTheStandardSchemeAndOthersNone) {
  EXPECT_EQ(ResolvedColour(0x80000012), Colour{0x000000});  // button text
  EXPECT_EQ(ResolvedColour(0x8000000F), Colour{0xF0F0F0});  // button face
  EXPECT_EQ(ResolvedColour(0x80000005), std::nullopt);      // window background: the user's
  EXPECT_EQ(ResolvedColour(0xFFFFFFFF), std::nullopt);
  // The top byte 0x01 lacks the system bit, so it is dropped and the three channels stay as they
  // are.
  EXPECT_EQ(ResolvedColour(0x01ABCDEF), Colour{0xABCDEF});
}

// One menu and the exact list of findings it must give; an empty list means that the check has to
// stay silent.
struct Case {
  const char* name;
  // Because Tail comes last, line numbers in the findings count from the case's own first line,
  // however many lines Tail adds.
  std::string lines;  // the start of vudur.pmf, before its Tail
  // Further files by their path from the disc's folder; an entry named vudur.pmf would be replaced
  // by the case's lines.
  std::map<std::string, std::string> files;
  std::vector<std::string> findings;
};

// After each case's lines: quiet, the exit button inside the window with its command, and the
// command buttons other than those shown hidden. Each case gives the exit button's caption.
std::string Tail(std::initializer_list<int> shown) {
  // The command line is here because a menu without ExitButton1.command= draws a warning of its
  // own, which would upset the exact comparison of findings.
  std::string lines = "PlaySound=False\r\nExitButton1.top=5040\r\nExitButton1.command=Exit\r\n";
  for (int b = 1; b <= 12; ++b) {
    // Tail({1}) hides buttons 2 to 12, and Tail({}) hides all twelve. A button that a case forgets
    // to list is hidden, so its caption and colours give no finding.
    if (std::find(shown.begin(), shown.end(), b) == shown.end()) {
      lines += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
    }
  }
  return lines;
}

// Joins kFace to the advice that ends each contrast message, hence the colon at its start and the
// semicolon at its end. Both strings must stay above kCases, which is built from them in the order
// of the file.
const std::string kWhy =
    ": WCAG 2 asks at least 4.5:1 of text so that people with weak sight can read it; ";
const std::string kFace =
    " against the window's background, the system's face colour (#F0F0F0 in Windows' standard "
    "scheme)";

const std::vector<Case> kCases = {
    {"captions by default are clear",
     "CommandButton1.caption=Go\r\nExitButton1.caption=Exit\r\nHighLight=True\r\n" + Tail({1}),
     {},
     {}},
    {"blank captions",
     "CommandButton2.caption=\r\nCommandButton3.caption=   \r\n"
     "CommandButton4.caption=\t\xC2\xA0\r\nCommandButton5.caption= x \r\n"
     "CommandButton6.caption=\r\nCommandButton6.visible=False\r\nExitButton1.caption=\r\n" +
         Tail({2, 3, 4, 5}),
     {},
     {"vudur.pmf:1:1: warning: buttons 2, 3 and 4 are shown with blank captions, so a screen "
      "reader announces a push button without a name and the keyboard's focus mark frames "
      "nothing: give each a caption with CommandButton2.caption= or hide it with "
      "CommandButton2.visible=False [CommandButton2.caption=]",
      "vudur.pmf:7:1: warning: the exit button is shown with a blank caption, so a screen reader "
      "announces a push button without a name and the keyboard's focus mark frames nothing: give "
      "it a caption with ExitButton1.caption= [ExitButton1.caption=]"}},
    {"one blank caption",
     "ExitButton1.caption=Exit\r\nCommandButton9.caption=Maps\r\nCommandButton9.caption= \r\n" +
         Tail({9}),
     {},
     {"vudur.pmf:3:1: warning: button 9 is shown with a blank caption, so a screen reader "
      "announces a push button without a name and the keyboard's focus mark frames nothing: give "
      "it a caption with CommandButton9.caption= or hide it with CommandButton9.visible=False "
      "[CommandButton9.caption=]"}},
    {"caption colours below 4.5:1, buttons of one colour together",
     "CommandButton1.caption=One\r\nCommandButton1.color=&H6E6E6E\r\n"
     "CommandButton2.caption=Two\r\nCommandButton2.color=7237230\r\n"
     "CommandButton3.caption=Three\r\nCommandButton3.color=&H6D6D6D\r\n"
     "ExitButton1.caption=Exit\r\nExitButton1.color=&H6E6E6E\r\n" +
         Tail({1, 2, 3}),
     {},
     {"vudur.pmf:2:1: warning: the caption colour &H6E6E6E (#6E6E6E) of buttons 1, 2 and the exit "
      "button has a contrast ratio of 4.4:1" +
      kFace + kWhy + "choose a darker colour with CommandButton1.color= [CommandButton1.color=]"}},
    {"at the threshold: a hair below warns and does not read 4.5, a hair above passes",
     "CommandButton4.caption=Below\r\nCommandButton4.color=14835286\r\n"
     "CommandButton5.caption=Above\r\nCommandButton5.color=4871848\r\n"
     "ExitButton1.caption=Exit\r\n" +
         Tail({4, 5}),
     {},
     {"vudur.pmf:2:1: warning: the caption colour &HE25E56 (#565EE2) of button 4 has a contrast "
      "ratio of 4.4:1" +
      kFace + kWhy + "choose a darker colour with CommandButton4.color= [CommandButton4.color=]"}},
    {"highlight colours only while HighLight is on, at the later of their lines",
     "CommandButton1.caption=One\r\nCommandButton1.highcolor=&HFFFF\r\n"
     "CommandButton2.caption=Two\r\nCommandButton2.highcolor=&HFFFF\r\nHighLight=True\r\n"
     "ExitButton1.caption=Exit\r\nExitButton1.highcolor=&H707070\r\n" +
         Tail({1, 2}),
     {},
     {"vudur.pmf:5:1: warning: the highlight colour &H00FFFF (#FFFF00) of buttons 1 and 2, shown "
      "under the pointer, has a contrast ratio of 1.0:1" +
          kFace + kWhy +
          "choose a darker colour with CommandButton1.highcolor= or write HighLight=False "
          "[CommandButton1.highcolor=]",
      "vudur.pmf:7:1: warning: the highlight colour &H707070 (#707070) of the exit button, shown "
      "under the pointer, has a contrast ratio of 4.3:1" +
          kFace + kWhy +
          "choose a darker colour with ExitButton1.highcolor= or write HighLight=False "
          "[ExitButton1.highcolor=]"}},
    {"highlight colours while HighLight is off",
     "CommandButton1.caption=One\r\nCommandButton1.highcolor=&HFFFF\r\n"
     "ExitButton1.caption=Exit\r\n" +
         Tail({1}),
     {},
     {}},
    {"hidden buttons are not looked at",
     "CommandButton1.caption=One\r\nCommandButton1.color=&HFFFFFF\r\n"
     "ExitButton1.caption=Exit\r\n" +
         Tail({}),
     {},
     {}},
    {"system colours: the button text is black, another follows the user's scheme",
     "CommandButton1.caption=One\r\nCommandButton1.color=&H80000012\r\n"
     "CommandButton2.caption=Two\r\nCommandButton2.color=&H80000005\r\n"
     "ExitButton1.caption=Exit\r\n" +
         Tail({1, 2}),
     {},
     {}},
    {"no contrast over a background picture",
     "Main.HavePicture=True\r\nMain.BackPicture=back.bmp\r\nHighLight=True\r\n"
     "CommandButton1.caption=One\r\nCommandButton1.color=&HF0F0F0\r\n"
     "CommandButton1.highcolor=&HFFFFFF\r\nExitButton1.caption=Exit\r\n" +
         Tail({1}),
     {{"back.bmp", kBmp}},
     {}},
};

// Holds no state of its own; it ties Case to the parameterised test and gives the suite its name.
class AccessibilityCases : public ::testing::TestWithParam<Case> {};

TEST_P(AccessibilityCases, FindsEachProblemAtItsPlace) {
  const Case& c = GetParam();
  // A copy, since the parameter is const and the menu has to be added under its own name.
  std::map<std::string, std::string> files = c.files;
  files["vudur.pmf"] = c.lines;
  Disc disc(files);
  const Result result = Check(disc, {"vudur.pmf"});
  EXPECT_EQ(Findings(disc, result.out), c.findings) << result.out;
  // Contrast and caption findings are warnings, and without --werror warnings leave the status at
  // 0.
  EXPECT_EQ(result.status, 0);
}

// Test names may hold letters and digits but no spaces or punctuation, and must differ within the
// suite, so two cases may not have names that differ in punctuation alone.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return TestNameOf(info.param.name);
}

// GoogleTest finds this by the type's namespace, so it must stay beside Case; without it a failing
// case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The prefix makes the suite's name Menus/AccessibilityCases, with a slash that Disc turns into an
// underscore for its folder.
INSTANTIATE_TEST_SUITE_P(Menus, AccessibilityCases, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace pennon
