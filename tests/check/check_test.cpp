// pennon-check on small menu trees written by the tests: each problem at its line and column
// with its severity, the words the author reads and its key, the tree followed once, the exit
// statuses with what the tool says of bad usage, and the dry run.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "check_support.h"

namespace pennon {
namespace {

// One menu tree with what the check must say of it. The exit status is not stored, as the test
// derives it from the findings.
struct Case {
  const char* name;
  std::string menu;  // vudur.pmf; other files below
  // Contents by path from the disc's folder, written as raw bytes; a path may name subfolders,
  // which are made on the way.
  std::map<std::string, std::string> files;
  // Compared whole and in order, so a finding too many fails a case just as a missing one does.
  std::vector<std::string> findings;
};

// kExit or kQuiet comes last in most menus, so it silences unrelated findings without moving line
// numbers. Columns count from 1 at the start of the item: in "Title=My Menu, Volume 2" the comma
// is character 14 and the second item begins at 16; the empty item after "Title=a," is at 9, just
// past the comma. Findings run in line order within a file, the top menu before the files its
// buttons reach. Settings carry over a switch: Main.HavePicture=True in vudur.pmf is what makes
// the picture named in b.pmf an error.
const std::vector<Case> kCases = {
    {"clean", "# a comment\r\nTitle=Atlas\r\n" + kExit, {}, {}},
    {"bad numbers",
     "BigBan.color=red\r\nCommandButton2.fontsize=big\r\nTitle.fontsize=4000\r\n"
     "CommandButton3.color=99999999999\r\nMe.width=-5\r\n" +
         kExit,
     {},
     {"vudur.pmf:1:1: error: colour 'red' is not a 32-bit number: pennon stops with run-time error "
      "13; write 255 (or &H0000FF) for red: a colour is one number whose bytes run blue, green, "
      "red, the other way round from #RRGGBB [BigBan.color=]",
      "vudur.pmf:2:1: error: font size 'big' is not a number: pennon stops with run-time error 13 "
      "[CommandButton2.fontsize=]",
      "vudur.pmf:3:1: error: font size '4000' is outside 0 to 2048 points: pennon stops with "
      "run-time error 380 [Title.fontsize=]",
      "vudur.pmf:4:1: error: colour '99999999999' is not a 32-bit number: pennon stops with "
      "run-time error 6 [CommandButton3.color=]",
      "vudur.pmf:5:1: error: '-5' is a measure the window refuses: pennon stops with run-time "
      "error 380 [Me.width=]"}},
    {"highcolor word only matters with HighLight",
     "CommandButton3.highcolor=blue\r\nHighLight=True\r\nCommandButton4.highcolor=&HFF\r\n" + kExit,
     {},
     {"vudur.pmf:1:1: error: highcolor 'blue' is not a 32-bit number: with HighLight=True pennon "
      "stops with run-time error 13 when the pointer first comes onto the button; write 16711680 "
      "(or &HFF0000) for blue: a colour is one number whose bytes run blue, green, red, the other "
      "way round from #RRGGBB [CommandButton3.highcolor=]"}},
    {"highcolor word without HighLight", "CommandButton3.highcolor=blue\r\n" + kExit, {}, {}},
    {"empty file",
     "",
     {},
     {"vudur.pmf:1:1: error: the file holds no entry: pennon stops with run-time error 62 (Input "
      "past end of file)"}},
    {"unterminated quote",
     "ExitButton1.command=Exit\r\n  \"Title=abc\r\n",
     {},
     {"vudur.pmf:2:3: error: a double quote opens an item that no quote closes: pennon stops with "
      "run-time error 62 (Input past end of file)"}},
    {"pictures: missing, not a picture, present",
     "Main.HavePicture=True\r\nMain.BackPicture=none.bmp\r\nMain.BackPicture=text.bmp\r\n"
     "Main.BackPicture=ok.bmp\r\n" +
         kExit,
     {{"text.bmp", "hello"}, {"ok.bmp", kBmp}},
     {"vudur.pmf:2:1: error: picture 'none.bmp' is missing (looked for $/none.bmp): pennon stops "
      "with run-time error 53 [Main.BackPicture=]",
      "vudur.pmf:3:1: error: picture 'text.bmp' is not a BMP, JPEG, GIF, PNG or icon file: pennon "
      "stops with run-time error 481 [Main.BackPicture=]"}},
    {"picture before the switch",
     "Main.BackPicture=ok.bmp\r\nMain.HavePicture=True\r\n" + kExit,
     {{"ok.bmp", kBmp}},
     {"vudur.pmf:1:1: warning: Main.BackPicture= comes before any Main.HavePicture=True: no "
      "picture is loaded [Main.BackPicture=]"}},
    {"splash picture loaded only when the splash shows",
     "SplashPic=gone.bmp\r\nShowSplash=True\r\n" + kExit +
         "CommandButton1.command=SETFILE=b.pmf\r\n",
     {{"b.pmf", "ShowSplash=False\r\nSplashPic=gone.bmp\r\n"}},
     {"vudur.pmf:1:1: error: picture 'gone.bmp' is missing (looked for $/gone.bmp): pennon stops "
      "with run-time error 53 [SplashPic=]",
      "b.pmf:2:1: error: picture 'gone.bmp' is missing (looked for $/gone.bmp) [SplashPic=]"}},
    {"unrecognised items and suggestions",
     "title=x\r\nCommandButon1.caption=Go\r\nShowSplash True\r\n\r\nTitle=My Menu, Volume 2\r\n"
     "Title=a,\r\n" +
         kExit,
     {},
     {"vudur.pmf:1:1: warning: unrecognised entry 'title=x' (debug mode reports it); did you mean "
      "Title=? [Title=]",
      "vudur.pmf:2:1: warning: unrecognised entry 'CommandButon1.caption=Go' (debug mode reports "
      "it); did you mean CommandButton1.caption=? [CommandButton1.caption=]",
      "vudur.pmf:3:1: warning: unrecognised entry 'ShowSplash True' (debug mode reports it): not a "
      "key, and comments begin with #",
      "vudur.pmf:4:1: warning: an empty line is an entry of its own, which debug mode reports",
      "vudur.pmf:5:16: warning: a comma ended the value of Title= here; 'Volume 2' is read as an "
      "entry of its own and not recognised: put the whole entry in double quotes [Title=]",
      "vudur.pmf:6:9: warning: a comma with nothing after it leaves an empty entry, which debug "
      "mode reports"}},
    {"a comma in a comment",
     "# Colours (blue-green-red, the default)\r\n# one, two, three\r\n\"# quoted, whole\"\r\n"
     "# before, PlaySound=False\r\n" +
         kExit,
     {},
     {"vudur.pmf:1:28: warning: unrecognised entry 'the default)' (debug mode reports it): a comma "
      "in the comment on this line ended the comment here, and the rest is read as an entry: leave "
      "the comma out or put the whole comment in double quotes",
      "vudur.pmf:2:8: warning: unrecognised entry 'two' (debug mode reports it): a comma in the "
      "comment on this line ended the comment here, and the rest is read as an entry: leave the "
      "comma out or put the whole comment in double quotes",
      "vudur.pmf:2:13: warning: unrecognised entry 'three' (debug mode reports it): a comma in the "
      "comment on this line ended the comment here, and the rest is read as an entry: leave the "
      "comma out or put the whole comment in double quotes",
      "vudur.pmf:4:11: warning: a comma in the comment on this line ended the comment here, and "
      "'PlaySound=False' is read as an entry and acts: leave the comma out or put the whole "
      "comment in double quotes [PlaySound=]"}},
    {"switch values",
     "UnderLine=true\r\nPlaySound=True \r\nHighLight=False\r\nCommandButton2.visible=no\r\n"
     "CommandButton3.exitonclick=TRUE\r\nMain.HavePicture=NotTrue\r\nBigBan.align=centre\r\n" +
         kExit,
     {},
     {"vudur.pmf:1:1: warning: 'true' is not exactly True or False: it counts as False "
      "[UnderLine=]",
      "vudur.pmf:2:1: warning: 'True ' is not exactly True or False: it counts as False "
      "[PlaySound=]",
      "vudur.pmf:4:1: warning: 'no' is not exactly True or False: the button stays visible "
      "[CommandButton2.visible=]",
      "vudur.pmf:5:1: warning: 'TRUE' is not exactly True or False: it counts as True "
      "[CommandButton3.exitonclick=]",
      "vudur.pmf:6:1: warning: 'NotTrue' is not exactly True or False: it counts as True (only its "
      "end is read) [Main.HavePicture=]",
      "vudur.pmf:7:1: warning: 'centre' is not Centre, Center, Left or Right: the alignment stays "
      "as it was [BigBan.align=]"}},
    {"order of lines",
     "Title.Width=Auto\r\nFullScreen=True\r\nTitle.Width=Auto\r\nShowSplash=True\r\n"
     "ShowSplash=True\r\nShowSplash=False\r\n" +
         kExit,
     {},
     {"vudur.pmf:1:1: warning: Title.Width=Auto comes before FullScreen=True (line 2): the banner "
      "takes the window's width, not the screen's [Title.Width=]",
      "vudur.pmf:6:1: warning: contradicts the ShowSplash= line 4: the menu takes the last line, "
      "the splash closes at the first that is not True [ShowSplash=]"}},
    {"command prefixes in other letter case",
     "CommandButton1.command=Path+\\a.txt\r\nCommandButton2.command=Alert:hi\r\n"
     "CommandButton3.command=setfile=b.pmf\r\nRunOnClose=ROOT+\\a.txt\r\n"
     "RunOnOpen=SETFILE=b.pmf\r\nCommandButton4.command=alert:fine\r\n" +
         kExit,
     {},
     {"vudur.pmf:1:1: warning: 'Path+' is not the prefix path+ (letter case counts): the whole "
      "text goes to the shell [CommandButton1.command=]",
      "vudur.pmf:1:1: error: file 'Path+\\a.txt' is missing (looked for $/Path+/a.txt) "
      "[CommandButton1.command=]",
      "vudur.pmf:2:1: warning: 'Alert:' is not the prefix alert: (letter case counts): the whole "
      "text goes to the shell [CommandButton2.command=]",
      "vudur.pmf:3:1: warning: 'setfile=' is not the prefix SETFILE= (letter case counts): the "
      "whole text goes to the shell [CommandButton3.command=]",
      "vudur.pmf:3:1: error: file 'setfile=b.pmf' is missing (looked for $/setfile=b.pmf) "
      "[CommandButton3.command=]",
      "vudur.pmf:4:1: warning: 'ROOT+' is not the prefix root+ (letter case counts): the whole "
      "text goes to the shell [RunOnClose=]",
      "vudur.pmf:4:1: error: file 'ROOT+\\a.txt' is missing (looked for $/ROOT+/a.txt) "
      "[RunOnClose=]",
      "vudur.pmf:5:1: warning: SETFILE= works only in a button's command: here the whole text goes "
      "to the shell [RunOnOpen=]",
      "vudur.pmf:5:1: error: file 'SETFILE=b.pmf' is missing (looked for $/SETFILE=b.pmf) "
      "[RunOnOpen=]"}},
    {"commands per system, the systems a button shows on and its conditions",
     "CommandButton1.linux=path+\\setup.exe\r\nCommandButton1.windows=path+\\setup.exe\r\n"
     "CommandButton2.systems=Windows Mac\r\nCommandButton3.systems=\r\n"
     "RunOnClose.linux=path+\\gone.sh\r\nCommandButton4.systems=linux windows\r\n"
     "CommandButton5.needs=windows 10; program zip; arch ppc\r\n"
     "CommandButton6.needs=linux debian >= 12; no file ~/.tool\r\n" +
         kExit,
     {{"setup.exe", "MZ"}},
     {"vudur.pmf:1:1: warning: 'path+\\setup.exe' is a Windows program, and this is the command "
      "for Linux [CommandButton1.linux=]",
      "vudur.pmf:3:1: warning: 'Mac' is not Windows or Linux: it is left out "
      "[CommandButton2.systems=]",
      "vudur.pmf:4:1: warning: names no system: the button shows on every system "
      "[CommandButton3.systems=]",
      "vudur.pmf:5:1: error: file 'path+\\gone.sh' is missing (looked for $/gone.sh) "
      "[RunOnClose.linux=]",
      "vudur.pmf:7:1: error: condition 'windows 10' cannot be read (Windows is followed by nothing "
      "or by >= and its version): the button never shows [CommandButton5.needs=]",
      "vudur.pmf:7:1: error: condition 'arch ppc' cannot be read ('ppc' is not x86, x64 or arm64): "
      "the button never shows [CommandButton5.needs=]"}},
    {"files named by commands, sounds and the movie",
     "CommandButton1.command=path+\\docs\\a.txt\r\nCommandButton2.command=path+\\DOCS\\A.TXT\r\n"
     "CommandButton3.command=root+\\setup.exe\r\nCommandButton4.command=path+\\gone.txt\r\n"
     "CommandButton5.oversound=click.wav\r\nCommandButton5.clicksound=Click.wav\r\n"
     "BgSound=True loop.wav\r\nWelcomeSound=Truewelcome.wav\r\n"
     "PlayIntroMovie=True intro.avi\r\nPlayIntroMovie=True path+intro.avi\r\n" +
         kExit,
     {{"docs/a.txt", "a"},
      {"setup.exe", "x"},
      {"click.wav", Wav()},
      {"welcome.wav", Wav()},
      {"intro.avi", "RIFF"}},
     {"vudur.pmf:2:1: warning: file 'path+\\DOCS\\A.TXT' is present only in other letter case, as "
      "$/docs/a.txt [CommandButton2.command=]",
      "vudur.pmf:4:1: error: file 'path+\\gone.txt' is missing (looked for $/gone.txt) "
      "[CommandButton4.command=]",
      "vudur.pmf:6:1: warning: sound 'Click.wav' is present only in other letter case, as "
      "$/click.wav [CommandButton5.clicksound=]",
      "vudur.pmf:7:1: error: sound 'loop.wav' is missing (looked for $/loop.wav) [BgSound=]",
      "vudur.pmf:8:1: warning: the character after True is skipped, whatever it is: the sound is "
      "'elcome.wav' [WelcomeSound=]",
      "vudur.pmf:8:1: error: sound 'elcome.wav' is missing (looked for $/elcome.wav) "
      "[WelcomeSound=]",
      "welcome.wav: note: no menu reaches this file"}},
    {"exit command",
     "ExitButton1.command=exit\r\nExitButton1.command=Quit\r\nExitButton1.command=ExitConfirm\r\n" +
         kQuiet,
     {},
     {"vudur.pmf:1:1: warning: the exit button's command 'exit' is neither Exit nor ExitConfirm "
      "(write Exit: letter case counts): the button shows an error box, then ends the program "
      "[ExitButton1.command=]",
      "vudur.pmf:2:1: warning: the exit button's command 'Quit' is neither Exit nor ExitConfirm: "
      "the button shows an error box, then ends the program [ExitButton1.command=]"}},
    {"no exit command",
     "Title=x\r\n" + kQuiet,
     {},
     {"vudur.pmf:1:1: warning: no ExitButton1.command=: the exit button shows an error box, then "
      "ends the program [ExitButton1.command=]"}},
    {"switch targets: missing, other case, followed with what the first file set",
     "CommandButton1.command=SETFILE=gone.pmf\r\nCommandButton2.command=SETFILE=B.pmf\r\n"
     "Main.HavePicture=True\r\n" +
         kExit,
     {{"b.pmf", "Main.BackPicture=gone.bmp\r\nCommandButton1.color=x\r\n"}},
     {"vudur.pmf:1:1: error: the menu file 'gone.pmf' cannot be opened (looked for $/gone.pmf): a "
      "click stops pennon with run-time error 53 [CommandButton1.command=]",
      "vudur.pmf:2:1: warning: the menu file 'B.pmf' is present only in other letter case, as "
      "$/b.pmf [CommandButton2.command=]",
      "b.pmf:1:1: error: picture 'gone.bmp' is missing (looked for $/gone.bmp): pennon stops with "
      "run-time error 53 [Main.BackPicture=]",
      "b.pmf:2:1: error: colour 'x' is not a 32-bit number: pennon stops with run-time error 13 "
      "[CommandButton1.color=]"}},
    {"a switch carries the splash and the intro movie into the menus it reaches",
     "ShowSplash=True\r\nPlayIntroMovie=True intro.avi\r\nCommandButton1.command=SETFILE=b.pmf\r\n"
     "CommandButton2.command=SETFILE=c.pmf\r\n" +
         kExit,
     {{"intro.avi", "RIFF"},
      {"b.pmf", "CommandButton1.command=SETFILE=d.pmf\r\n" + kExit},
      {"c.pmf", "ShowSplash=False\r\nPlayIntroMovie=True intro.avi\r\n" + kExit},
      {"d.pmf", "ShowSplash=True\r\n" + kExit}},
     {"b.pmf:1:1: warning: ShowSplash=True carries over from $/vudur.pmf: the splash shows again "
      "before this menu, with this file's splash keys (the program's default texts where it has "
      "none); write ShowSplash=False here to leave it out, or ShowSplash=True to keep it "
      "[ShowSplash=]",
      "b.pmf:1:1: warning: the intro movie carries over from $/vudur.pmf (PlayIntroMovie=True "
      "intro.avi): it plays again when this menu opens, and no line turns it off; write the same "
      "PlayIntroMovie= line here to keep it [PlayIntroMovie=]",
      "d.pmf:1:1: warning: the intro movie carries over from $/vudur.pmf (PlayIntroMovie=True "
      "intro.avi): it plays again when this menu opens, and no line turns it off; write the same "
      "PlayIntroMovie= line here to keep it [PlayIntroMovie=]"}},
    {"a loop of switches checks each file once",
     "CommandButton1.command=SETFILE=b.pmf\r\nCommandButton2.command=SETFILE=vudur.pmf\r\n"
     "Title=a,b\r\n" +
         kExit,
     {{"b.pmf",
       "CommandButton1.command=SETFILE=vudur.pmf\r\nCommandButton2.command=SETFILE=b.pmf\r\n"
       "Title=c,d\r\n" +
           kQuiet}},
     {"vudur.pmf:3:9: warning: a comma ended the value of Title= here; 'b' is read as an entry of "
      "its own and not recognised: put the whole entry in double quotes [Title=]",
      "b.pmf:3:9: warning: a comma ended the value of Title= here; 'd' is read as an entry of its "
      "own and not recognised: put the whole entry in double quotes [Title=]"}},
};

// An empty fixture that gives the table below a suite of its own; each case builds its disc in the
// test body, so nothing is shared between them.
class CheckCases : public ::testing::TestWithParam<Case> {};

// Writes the case's tree, checks it from vudur.pmf and compares both the findings and the exit
// status.
TEST_P(CheckCases, FindsEachProblemAtItsPlace) {
  const Case& c = GetParam();
  std::map<std::string, std::string> files = c.files;
  // Set after the copy, so the case's menu wins over an entry of the same name among its files.
  files["vudur.pmf"] = c.menu;
  Disc disc(files);
  const Result result = Check(disc, {"vudur.pmf"});
  // The raw output is printed on failure, because Findings has already dropped the summary and
  // shortened the paths.
  EXPECT_EQ(Findings(disc, result.out), c.findings) << result.out;
  bool anyError = false;
  // The colon and space matter: they stand before a diagnostic's severity, while messages that
  // speak of an "error box" or a "run-time error 13" have no colon before the word. A warning that
  // says "the button shows an error box" therefore still counts as a warning.
  for (const std::string& f : c.findings) anyError |= f.find(": error") != std::string::npos;
  // One error is enough for status 1; warnings and notes alone leave it at 0.
  EXPECT_EQ(result.status, anyError ? 1 : 0);
}

// Drops spaces and punctuation, so "switch values" becomes "switchvalues". The result also ends up
// in the name of the case's temporary folder.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return TestNameOf(info.param.name);
}

// Keeps the failure output to the case's name; it has to be in the namespace of Case for
// GoogleTest to find it.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Needs kCases complete, which its place further up in the same file ensures, as such tables are
// built from top to bottom.
INSTANTIATE_TEST_SUITE_P(Menus, CheckCases, ::testing::ValuesIn(kCases), CaseName);

TEST(CheckExitStatus, WarningsCountOnlyWithWerrorAndBadUsageIsTwo) {
  // Two menus that differ by one line: the misspelt switch value in vudur.pmf is a warning, and
  // ok.pmf gives no finding. Whatever changes between their statuses therefore comes from that
  // single warning.
  Disc disc({{"vudur.pmf", "UnderLine=true\r\n" + kExit}, {"ok.pmf", kExit}});
  EXPECT_EQ(Check(disc, {"ok.pmf"}).status, 0);
  // --werror by itself changes nothing; it takes a warning, as in vudur.pmf below, to turn the
  // status into 1.
  EXPECT_EQ(Check(disc, {"--werror", "ok.pmf"}).status, 0);
  EXPECT_EQ(Check(disc, {"vudur.pmf"}).status, 0);
  EXPECT_EQ(Check(disc, {"--werror", "vudur.pmf"}).status, 1);
  EXPECT_EQ(Check(disc, {"--frobnicate", "vudur.pmf"}).status, 2);
  // Check still puts --root in front, so this is a command line with an option but no menu file.
  EXPECT_EQ(Check(disc, {}).status, 2);
  // --render comes last, so there is no argument left for it to take as its folder.
  EXPECT_EQ(Check(disc, {"vudur.pmf", "--render"}).status, 2);
  // The folder is given here, so the command line itself is complete; status 2 comes from the
  // environment, in which Check sets the measuring function and nothing that draws.
  EXPECT_EQ(Check(disc, {"--render", disc / "out", "vudur.pmf"}).status, 2)
      << "a build of the library alone cannot draw";
  // A menu that cannot be opened is a finding about the disc, reported like any other error, and
  // so gives 1 and not the 2 of bad usage.
  EXPECT_EQ(Check(disc, {"missing.pmf"}).status, 1);
}

// The diagnostics and their summary go to one stream, so that they stay in order in a pipe or a
// file; what was wrong with the command line goes to the error stream, followed by the usage.
TEST(CheckExitStatus, TheSummaryFollowsTheDiagnosticsAndUsageErrorsGoToTheErrorStream) {
  // One error and one warning, so that the summary has to use the singular for both counts.
  Disc disc({{"vudur.pmf", "UnderLine=true\r\nBigBan.color=red\r\n" + kExit}});
  // One command line with the ends of both streams that matter: the last line of the output and
  // the first two of the error stream.
  struct UsageCase {
    std::vector<std::string> args;
    std::string lastLine;  // of the output
    // Empty when nothing at all may be said on the error stream.
    std::string firstError;
    // Whether the second line of the error stream begins the usage text. It is false for a
    // complaint that reading the usage would not help with, such as a build without the window.
    bool usage;
  };
  // The complaints about --show with two files or --preview with --dry-run are expected although
  // this environment has no window to open: the command line is judged before the build is. The
  // last case has a correct command line, so it gets as far as the missing backend and is answered
  // without the usage.
  const std::vector<UsageCase> cases = {
      {{"vudur.pmf"}, "1 error, 1 warning in 1 menu file", "", false},
      {{"--frobnicate", "vudur.pmf"}, "", "pennon-check: unknown option --frobnicate", true},
      {{}, "", "pennon-check: no menu file given", true},
      {{"vudur.pmf", "--render"}, "", "pennon-check: --render needs a folder", true},
      {{"--show", "vudur.pmf", "vudur.pmf"},
       "",
       "pennon-check: --show and --preview open one menu file",
       true},
      {{"--preview", "--dry-run", "vudur.pmf"},
       "",
       "pennon-check: --show and --preview go without --dry-run and --render",
       true},
      {{"--show", "vudur.pmf"},
       "",
       "pennon-check: --show needs a build with the Qt backend",
       false},
  };
  for (const UsageCase& c : cases) {
    const Result result = Check(disc, c.args);
    std::string last;
    std::istringstream out(result.out);
    // Stays empty when there is no output, which is how the cases of bad usage state that not a
    // single diagnostic was printed.
    for (std::string line; std::getline(out, line);) last = line;
    EXPECT_EQ(last, c.lastLine) << result.out;
    std::istringstream err(result.err);
    std::string first, second;
    // A read past the end leaves the string empty, so a silent error stream compares equal to an
    // empty firstError and gives no usage line.
    std::getline(err, first);
    std::getline(err, second);
    EXPECT_EQ(first, c.firstError) << result.err;
    EXPECT_EQ(second.starts_with("usage: pennon-check "), c.usage) << result.err;
  }
  // The temporary disc lives until Check returns. It takes the same folder as disc, since both are
  // named after this test: making it clears disc's files and its end removes the folder. Checks
  // that need the first vudur.pmf have to stay above this line.
  const Result clean = Check(Disc({{"vudur.pmf", kExit}}), {"vudur.pmf"});
  // The whole output is compared, newline included, so the summary must be the one thing printed;
  // zero takes the plural.
  EXPECT_EQ(clean.out, "0 errors, 0 warnings in 1 menu file\n") << "a clean check says so";
  EXPECT_EQ(clean.err, "");
  // Needs no file on the disc, as the point is a menu that is not there. A single finding is
  // expected: none about a missing exit command or files that no menu reaches.
  EXPECT_EQ(Findings(disc, Check(disc, {"missing.pmf"}).out),
            std::vector<std::string>{"missing.pmf:1:1: error: cannot open the menu file "
                                     "($/missing.pmf): pennon stops with run-time error 53"})
      << "nothing more is said of a medium whose menu cannot be read";
}

// --show opens the window on the top menu; with --menu on a menu of the tree, reached from the
// top by the buttons that reach it and with its language, as the dry run reaches it. --preview
// opens the menu that was edited this way.
TEST(ShowWindow, AMenuOfTheTreeByTheButtonsThatReachIt) {
  // A chain of three menus, button 2 leading from the first to b.pmf and button 3 from there to
  // c.pmf. The first two have German variants and c.pmf has none, so a German path has to end in
  // the plain file. The targets name the plain files even in the variants; the language picks the
  // variant.
  Disc disc({{"vudur.pmf", "CommandButton2.command=SETFILE=b.pmf\r\n" + kExit},
             {"vudur.de.pmf", "CommandButton2.command=SETFILE=b.pmf\r\n" + kExit},
             {"b.pmf", "CommandButton3.command=SETFILE=c.pmf\r\n" + kExit},
             {"b.de.pmf", "CommandButton3.command=SETFILE=c.pmf\r\n" + kExit},
             {"c.pmf", kExit}});
  using Languages = std::optional<std::vector<std::string>>;
  // What the options say and the request that must reach the window for them.
  struct ShowCase {
    std::vector<std::string> args;  // before the top menu file
    std::string start;              // the file pennon starts with
    // Buttons to press in turn, beginning in the start file, until the wanted menu is open; empty
    // when the start file is itself that menu.
    std::vector<int> buttons;
    // Three states: nullopt when neither --menu nor --language settles the language, an empty list
    // when the chosen menu belongs to no language, and a list of codes otherwise.
    Languages languages;
  };
  // Naming b.de.pmf keeps the plain vudur.pmf as start and sends the language along, so button 2
  // leads to the variant. Naming vudur.de.pmf starts with that file and presses nothing. With
  // --language de the start is the German file, and c.pmf is still two presses away, 2 and then 3.
  const std::vector<ShowCase> cases = {
      {{}, "vudur.pmf", {}, std::nullopt},
      {{"--menu", "c.pmf"}, "vudur.pmf", {2, 3}, std::vector<std::string>{}},
      {{"--menu", "b.de.pmf"}, "vudur.pmf", {2}, std::vector<std::string>{"de"}},
      {{"--menu", "vudur.de.pmf"}, "vudur.de.pmf", {}, std::vector<std::string>{"de"}},
      {{"--language", "de"}, "vudur.de.pmf", {}, std::vector<std::string>{"de"}},
      {{"--language", "de", "--menu", "c.pmf"},
       "vudur.de.pmf",
       {2, 3},
       std::vector<std::string>{"de"}},
  };
  for (const ShowCase& c : cases) {
    // Empty until the callback runs, so it shows both whether a window was asked for and with
    // what.
    std::optional<ShowRequest> shown;
    CheckEnvironment environment;
    // Stands in for the window: it keeps a copy of the request, which is read after RunCheck has
    // returned, and reports success. The environment is made here because the one in Check has no
    // such callback.
    environment.show = [&](const ShowRequest& request) {
      shown = request;
      return 0;
    };
    std::vector<std::string> args = {"--root", disc.root(), "--show"};
    // Follows the rule of Check: menu names become paths on the disc, while options and language
    // codes pass unchanged.
    for (const std::string& a : c.args) args.push_back(a.ends_with(".pmf") ? disc / a : a);
    args.push_back(disc / "vudur.pmf");
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck(args, environment, out, err), 0) << err.str();
    // Stops the test here if no window was asked for, as the lines below look inside the request.
    ASSERT_TRUE(shown) << c.args.size();
    EXPECT_EQ(shown->menuFile, disc / c.start);
    // The root given on the command line is passed on, even when --menu names a file deeper in the
    // tree.
    EXPECT_EQ(shown->root, disc.root());
    EXPECT_EQ(shown->buttons, c.buttons) << c.start;
    EXPECT_EQ(shown->languages, c.languages) << c.start;
  }
  // A fresh environment for a menu that no button reaches; its callback does nothing but note that
  // it was called.
  CheckEnvironment environment;
  bool called = false;
  environment.show = [&](const ShowRequest&) {
    called = true;
    return 0;
  };
  std::ostringstream out, err;
  // d.pmf was never written to the disc, so no path of buttons leads to it. This counts as bad
  // usage, with status 2, and not as a finding with status 1.
  EXPECT_EQ(
      RunCheck({"--root", disc.root(), "--show", "--menu", disc / "d.pmf", disc / "vudur.pmf"},
               environment, out, err),
      2);
  // The search of the tree has to fail before the window opens, or the author would be shown some
  // other menu than the one asked for.
  EXPECT_FALSE(called);
  // The slash binds tighter than the plus, so the path is put together first and then joined to
  // the text. The message is compared whole, which also states that no usage follows it.
  EXPECT_EQ(err.str(), "pennon-check: --menu: " + disc / "d.pmf" + " is not a menu of the tree\n");
  // Without --show or --preview there is nothing for --menu to act on. Here the usage follows, so
  // only the start of the text is compared.
  EXPECT_TRUE(Check(disc, {"--menu", "c.pmf", "vudur.pmf"})
                  .err.starts_with("pennon-check: --menu goes with --show or --preview\n"));
}

TEST(CheckExitStatus, HelpAndVersionOnTheOutputWithStatusZero) {
  // Both options stand alone: no menu file, no --root and an environment with nothing set, so they
  // must be answered before any of these is asked for.
  for (const char* option : {"--help", "--version"}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck({option}, CheckEnvironment{}, out, err), 0) << option;
    // The std::string makes this a comparison of text; two plain character pointers would be
    // compared by address.
    EXPECT_TRUE(out.str().starts_with(option == std::string("--help") ? "usage: pennon-check "
                                                                      : "pennon-check (Pennon) "))
        << out.str();
    EXPECT_EQ(err.str(), "");
  }
}

// b.pmf is reached twice, through button 1 of vudur.pmf and as an argument of its own, and its one
// finding may appear once.
TEST(CheckExitStatus, EachFileOfSeveralArgumentsOnce) {
  // b.pmf ends in kQuiet, without an exit command, and no finding about that is expected: it is
  // checked as reached from vudur.pmf, whose kExit sets the command.
  Disc disc({{"vudur.pmf", "CommandButton1.command=SETFILE=b.pmf\r\n" + kExit},
             {"b.pmf", "UnderLine=yes\r\n" + kQuiet}});
  const Result result = Check(disc, {"vudur.pmf", "b.pmf"});
  EXPECT_EQ(Findings(disc, result.out),
            std::vector<std::string>{"b.pmf:1:1: warning: 'yes' is not exactly True or False: it "
                                     "counts as False [UnderLine=]"});
}

// Compares the complete dry run of two menus, which shows what a switch keeps. Commands, RunOnOpen
// and RunOnClose carry over into b.pmf, so button 2 still says Hello there; captions return to the
// program's defaults, and exitonclick is off again, so that button no longer ends the program.
TEST(DryRun, SaysWhatEachVisibleButtonDoes) {
  // setup.exe and docs/bye.txt's counterpart in the root, bye.txt, are left off the disc so that
  // the run has to mark them as missing. The autorun.inf lies in the folder that is checked, so
  // root+ starts in the same place for the check and for pennon, and no note about it is expected.
  Disc disc({{"vudur.pmf",
              "CommandButton1.caption=Read\r\nCommandButton1.command=path+\\docs\\a.txt\r\n"
              "CommandButton2.caption=Hi\r\nCommandButton2.command=alert:Hello\r\n"
              "CommandButton2.exitonclick=True\r\n"
              "CommandButton3.caption=More\r\nCommandButton3.command=SETFILE=b.pmf\r\n"
              "CommandButton4.caption=Setup\r\nCommandButton4.command=root+\\setup.exe\r\n"
              "CommandButton5.command=https://example.org/\r\n"
              "RunOnOpen=path+\\docs\\a.txt\r\nRunOnClose=path+\\bye.txt\r\n" +
                  [] {
                    // Hides buttons 6 to 12 in the first menu. b.pmf hides just 1 and 5, which is
                    // why these seven come back in its part of the expected text.
                    std::string hidden;
                    for (int b = 6; b <= 12; ++b) {
                      hidden += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
                    }
                    return hidden;
                  }() +
                  "ExitButton1.caption=Leave\r\nExitButton1.command=ExitConfirm\r\n"},
             {"b.pmf",
              "CommandButton1.visible=False\r\nCommandButton5.visible=False\r\n"
              "WelcomeNote=Welcome\r\nExitButton1.command=Exit\r\n"},
             {"docs/a.txt", "a"},
             {"autorun.inf", "[autorun]\r\nopen=pennon.exe\r\n"}});
  const Result result = Check(disc, {"--dry-run", "vudur.pmf"});
  // $ stands for the disc's folder.
  std::string expected = R"($/vudur.pmf
  read as: UTF-8
  on open: opens $/docs/a.txt
  button 1 "Read": opens $/docs/a.txt
  button 2 "Hi": shows the message "Hello"; then ends the program
  button 3 "More": switches to b.pmf; then shows the message "Welcome"; then opens $/docs/a.txt
  button 4 "Setup": opens $/setup.exe (missing)
  button 5 "Command Button #5": opens the address https://example.org/
  exit "Leave": asks "Are you sure you wish to exit?", answered Yes; then opens $/bye.txt (missing); then ends the program
    if No: asks "Are you sure you wish to exit?", answered No; the menu stays open
$/b.pmf (from $/vudur.pmf, button 3)
  read as: UTF-8
  on open: shows the message "Welcome"; then opens $/docs/a.txt
  button 2 "Command Button #2": shows the message "Hello"
  button 3 "Command Button #3": switches to b.pmf; then shows the message "Welcome"; then opens $/docs/a.txt
  button 4 "Command Button #4": opens $/setup.exe (missing)
)";
  // Each load shows every button again: those the first file hid are back, with no command.
  for (int b = 6; b <= 12; ++b) {
    // Adds the seven lines for b.pmf in the order of their numbers, after button 4 and before the
    // exit button; the text is compared as a whole, so their place counts.
    expected += "  button " + std::to_string(b) + " \"Command Button #" + std::to_string(b) +
                "\": opens nothing (an empty command)\n";
  }
  // b.pmf replaces ExitConfirm by Exit, so the question is gone, but the RunOnClose of the first
  // menu still runs before the program ends.
  expected += "  exit \"Exit Button #1\": opens $/bye.txt (missing); then ends the program\n";
  const std::string folder = disc.root();
  // After a replacement the search goes on from the start of the text just put in, so the path of
  // the temporary folder must not hold a dollar sign itself.
  for (std::size_t at = expected.find('$'); at != std::string::npos; at = expected.find('$', at)) {
    expected.replace(at, 1, folder);
  }
  // Findings about the missing files are printed before the dry run. The newline in the search
  // text skips them, since in a finding the file's name is followed by a colon and a line number.
  const std::size_t start = result.out.find(folder + "/vudur.pmf\n");
  // Has to stop the test, because substr with npos as its start would throw.
  ASSERT_NE(start, std::string::npos) << result.out;
  // Runs to the end of the output, so anything printed after the last exit line would fail too.
  EXPECT_EQ(result.out.substr(start), expected);
}

// Checked in a folder below the medium's root, root+ starts at the folder checked as the medium's
// root, but pennon run from there starts it where the medium's autorun.inf lies: the dry run says
// both, once a file, at the first root+ button.
TEST(DryRun, SaysWhereRootPlusStartsWhenPennonRunsFromTheFolderChecked) {
  // The menu and both programs lie in disc/, one level below the autorun.inf that marks the
  // medium's root. The two starting points of root+ therefore differ, and both programs are found
  // from the folder checked.
  Disc disc({{"autorun.inf", "[autorun]\r\nopen=pennon.exe\r\n"},
             {"disc/vudur.pmf",
              "CommandButton1.caption=Setup\r\n"
              "CommandButton1.command=root+\\setup.exe\r\n"
              "CommandButton2.caption=Tools\r\n"
              "CommandButton2.command=root+\\tools.exe\r\n"},
             {"disc/setup.exe", "MZ"},
             {"disc/tools.exe", "MZ"}});
  // Check puts its own --root first, naming the outer folder; the one given here comes after it
  // and is the one that must count. The path of the menu is still taken from the outer folder,
  // hence the disc/ in front.
  const Result result = Check(disc, {"--root", disc / "disc", "--dry-run", "disc/vudur.pmf"});
  const std::string folder = disc.root();
  // One unbroken piece of the output: the note stands directly under button 1, and the line of
  // button 2 is followed by no second note in it, although both commands begin with root+.
  const std::string expected = "  button 1 \"Setup\": opens " + folder +
                               "/disc/setup.exe\n"
                               "    note: root+ starts at " +
                               folder +
                               "/disc/ on the medium; pennon run from this folder "
                               "starts it at " +
                               folder +
                               "/ (a medium's root is the folder with its autorun.inf)\n"
                               "  button 2 \"Tools\": opens " +
                               folder + "/disc/tools.exe\n";
  // Looks for the piece instead of comparing everything, as the other buttons and the exit line
  // are left at their defaults and do not matter here.
  EXPECT_NE(result.out.find(expected), std::string::npos) << result.out;
}

// --system: the buttons that a user of each system sees, and what they do there.
TEST(DryRun, ListsWhatAUserOfTheSystemAskedForSees) {
  // Button 1 has a command for each system and no general one; button 2 has a general command but
  // shows on Windows alone. That covers both ways in which a menu can differ between systems.
  std::string menu =
      "CommandButton1.caption=Install\r\nCommandButton1.windows=path+\\setup.exe\r\n"
      "CommandButton1.linux=path+\\install.sh\r\n"
      "CommandButton2.caption=Driver\r\nCommandButton2.command=path+\\driver.exe\r\n"
      "CommandButton2.systems=Windows\r\nExitButton1.command=Exit\r\n";
  // Hides the other ten buttons, so that the exit line comes straight after the last button shown;
  // the Linux case relies on this.
  for (int b = 3; b <= 12; ++b) menu += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
  Disc disc({{"vudur.pmf", menu},
             {"setup.exe", "MZ"},
             {"install.sh", "#!/bin/sh\n"},
             {"driver.exe", "MZ"}});
  const std::string folder = disc.root();
  // The system as typed on the command line and a piece of the dry run it must give.
  const struct {
    const char* system;
    std::string buttons;
  } cases[] = {
      {"Windows", "  button 1 \"Install\": opens " + folder +
                      "/setup.exe\n  button 2 \"Driver\": opens " + folder + "/driver.exe\n"},
      {"linux", "  button 1 \"Install\": opens " + folder + "/install.sh\n  exit"},
  };
  // For Linux the expected piece runs on into the exit line, which proves that button 2 is left
  // out and not merely that button 1 is right. "linux" is written in small letters because the
  // option takes the name in either case.
  for (const auto& c : cases) {
    const Result result = Check(disc, {"--system", c.system, "--dry-run", "vudur.pmf"});
    EXPECT_NE(result.out.find(c.buttons), std::string::npos) << c.system << "\n" << result.out;
  }
  // A system that the check does not know is bad usage; the menu's own systems= line, in contrast,
  // only warns about an unknown name.
  const Result bad = Check(disc, {"--system", "Mac", "vudur.pmf"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--system needs Windows or Linux"), std::string::npos) << bad.err;
}

// Each variant found beside a file of the tree is checked, and compared with the file: a button
// shown in one language only, a command with another target, a file named in one only. Messages
// and a variant's own "SETFILE=" targets are no difference; a name that is no language is no
// variant.
// The exit button's lines without hiding the command buttons, whose differences these tests
// are about.
const std::string kExitKeepingButtons = "ExitButton1.command=Exit\r\nPlaySound=False\r\n";

TEST(LanguageVariants, DifferencesFromTheFileAreWarnings) {
  // Shared by vudur.pmf and its French variant, which is word for word the same and so must not
  // appear among the warnings at all.
  const std::string menu =
      "CommandButton1.caption=Read me\r\nCommandButton1.command=path+\\docs\\readme.txt\r\n"
      "CommandButton2.command=SETFILE=extras.pmf\r\nCommandButton3.command=alert:Hello\r\n"
      "CommandButton4.visible=False\r\nBgSound=True ambient.wav\r\n" +
      kExitKeepingButtons;
  // The German variant differs from the file in each way the check compares: a command, two
  // visible= lines, RunOnOpen and a sound it leaves out. Its other message and its SETFILE= to
  // extras.de.pmf are differences that must give no warning. Extras.DE.pmf is in other letter
  // case, to show that a variant is still found that way.
  Disc disc({{"vudur.pmf", menu},
             {"vudur.fr.pmf", menu},
             {"vudur.de.pmf",
              "CommandButton1.caption=Lies mich\r\n"
              "CommandButton1.command=path+\\docs\\liesmich.txt\r\n"
              "CommandButton2.command=SETFILE=extras.de.pmf\r\n"
              "CommandButton3.command=alert:Hallo\r\nCommandButton5.visible=False\r\n"
              "RunOnOpen=path+\\docs\\liesmich.txt\r\n" +
                  kExitKeepingButtons},
             {"vudur.setup.pmf", "BigBan.color=red\r\n"},  // no language: not a variant
             {"extras.pmf", kExitKeepingButtons},
             {"Extras.DE.pmf", "MeHeight=100\r\n" + kExitKeepingButtons},
             {"docs/readme.txt", "r"},
             {"docs/liesmich.txt", "l"},
             {"ambient.wav", "RIFF"}});
  const Result result = Check(disc, {"vudur.pmf"});
  std::vector<std::string> variants;
  for (const std::string& f : Findings(disc, result.out)) {
    // Keeps the findings that compare two languages, along with anything said of vudur.setup.pmf,
    // and lets the rest go, such as remarks on captions. A new wording in the check that holds
    // none of these words would be dropped here unseen.
    if (f.find("language") != std::string::npos || f.find("names") != std::string::npos ||
        f.find("name the file") != std::string::npos ||
        f.find("vudur.setup") != std::string::npos) {
      variants.push_back(f);
    }
  }
  // In line order; the file with another suffix is no variant, only a file no menu reaches.
  EXPECT_EQ(variants,
            (std::vector<std::string>{
                "vudur.de.pmf:1:1: warning: button 4 is visible in this language but hidden in "
                "$/vudur.pmf [CommandButton4.visible=]",
                "vudur.de.pmf:1:1: warning: does not name the file 'ambient.wav', which "
                "$/vudur.pmf names",
                "vudur.de.pmf:2:1: warning: button 1 does 'path+\\docs\\liesmich.txt' in this "
                "language but 'path+\\docs\\readme.txt' in $/vudur.pmf [CommandButton1.command=]",
                "vudur.de.pmf:5:1: warning: button 5 is hidden in this language but visible in "
                "$/vudur.pmf [CommandButton5.visible=]",
                "vudur.de.pmf:6:1: warning: RunOnOpen= does 'path+\\docs\\liesmich.txt' in this "
                "language but nothing in $/vudur.pmf [RunOnOpen=]",
                "vudur.setup.pmf: note: no menu reaches this file",
            }))
      << result.out;
  // Searches the raw output, because the finding on MeHeight=100, which is no key, holds none of
  // the words the filter keeps. Its presence proves that the file was read.
  EXPECT_NE(result.out.find("Extras.DE.pmf:1:1"), std::string::npos)
      << "the variant of a file a button reaches is checked too\n"
      << result.out;
}

// A variant marks the keys whose difference from its file is meant, one "#OwnLanguage=KEY=" line
// each: the warnings about those keys go, those about other keys stay, and a line that names no
// key says so. The file itself needs no mark.
TEST(LanguageVariants, AMarkedDifferenceIsMeant) {
  // Ends both language files in the same way and hides buttons 2 to 12, so the two can differ in
  // nothing but button 1 and the sound.
  std::string tail =
      "PlaySound=False\r\nExitButton1.caption=Exit\r\nExitButton1.top=5040\r\n"
      "ExitButton1.command=Exit\r\n";
  for (int b = 2; b <= 12; ++b) tail += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
  const std::string german =
      "CommandButton1.caption=Handbuch\r\nCommandButton1.command=path+\\docs\\handbuch.txt\r\n"
      "BgSound=True umgebung.wav\r\n" +
      tail;
  // The marks put at the top of the German file and what is left to say of it.
  struct MarkCase {
    std::string marks;  // before the German file's lines
    std::vector<std::string> findings;
    // The run uses --werror, so a single remaining warning gives 1, and 0 proves that the marks
    // removed them all.
    int werrorStatus;
  };
  const std::string commandWarning =
      "vudur.de.pmf:2:1: warning: button 1 does 'path+\\docs\\handbuch.txt' in this language but "
      "'path+\\docs\\manual.txt' in $/vudur.pmf [CommandButton1.command=]";
  const std::vector<MarkCase> cases = {
      {"",
       {"vudur.de.pmf:1:1: warning: does not name the file 'ambient.wav', which $/vudur.pmf names",
        commandWarning,
        "vudur.de.pmf:3:1: warning: names the file 'umgebung.wav', which $/vudur.pmf does not"},
       1},
      {"#OwnLanguage=CommandButton1.command=\r\n#OwnLanguage=BgSound=\r\n", {}, 0},
      {"# the sounds differ on purpose\r\n#OwnLanguage=BgSound=\r\n",
       {"vudur.de.pmf:4:1: warning: button 1 does 'path+\\docs\\handbuch.txt' in this language "
        "but 'path+\\docs\\manual.txt' in $/vudur.pmf [CommandButton1.command=]"},
       1},
      {"#OwnLanguage=CommandButton1.command=\r\n#OwnLanguage=BgSound=\r\n"
       "#OwnLanguage=CommandButton1.comand=\r\n",
       {"vudur.de.pmf:3:1: warning: #OwnLanguage= names no key: 'CommandButton1.comand='; did "
        "you mean CommandButton1.command=?"},
       1},
  };
  for (const MarkCase& c : cases) {
    // Made anew in each round: the disc of the round before is gone by then, so the same folder
    // can be used again. Every file that either menu names is present, which leaves no findings
    // about missing files in the exact comparison.
    Disc disc({{"vudur.pmf",
                "CommandButton1.caption=Manual\r\n"
                "CommandButton1.command=path+\\docs\\manual.txt\r\n"
                "BgSound=True ambient.wav\r\n" +
                    tail},
               {"vudur.de.pmf", c.marks + german},
               {"docs/manual.txt", "m"},
               {"docs/handbuch.txt", "h"},
               {"ambient.wav", Wav()},
               {"umgebung.wav", Wav()}});
    const Result result = Check(disc, {"--werror", "vudur.pmf"});
    // Compared without a filter, so the tail has to keep both menus free of other findings.
    EXPECT_EQ(Findings(disc, result.out), c.findings) << c.marks;
    EXPECT_EQ(result.status, c.werrorStatus) << c.marks;
  }
}

TEST(LanguageVariants, TheDryRunOfALanguageFollowsItsVariants) {
  // Button 1 of the German menu names extras.pmf, not the German file. The switch itself has to
  // pick extras.de.pmf by the language, and the two different welcome notes show which file was
  // really opened.
  Disc disc({{"vudur.pmf", "CommandButton1.command=SETFILE=extras.pmf\r\n" + kExit},
             {"vudur.de.pmf", "CommandButton1.command=SETFILE=extras.pmf\r\n" + kExit},
             {"extras.pmf", "WelcomeNote=Welcome\r\n" + kExit},
             {"extras.de.pmf", "WelcomeNote=Willkommen\r\n" + kExit}});
  std::vector<std::string> headings;
  // A list of languages in order of preference. There is no file for de-AT, so the next entry, de,
  // decides.
  std::string out = Check(disc, {"--dry-run", "--language", "de-AT:de", "vudur.pmf"}).out;
  for (const std::string& line : Findings(disc, out)) {
    // Lines of the dry run about a menu are indented, so those without a space in front are the
    // menus' headings. This relies on the menus giving no findings, which would not be indented
    // either.
    if (!line.starts_with(" ")) headings.push_back(line);
  }
  // Findings takes the folder off the front of a line but writes it as $ further in, which is why
  // the second heading still has "$/" before the menu it came from.
  EXPECT_EQ(headings, (std::vector<std::string>{"vudur.de.pmf",
                                                "extras.de.pmf (from $/vudur.de.pmf, button 1)"}))
      << out;
  EXPECT_NE(out.find("shows the message \"Willkommen\""), std::string::npos) << out;
  // The closing quote is part of the search, so it is the message of the plain file that must be
  // absent and not every use of the word.
  EXPECT_EQ(out.find("Welcome\""), std::string::npos) << out;
}

// A file that is not UTF-8 is read, named in the dry run, and warned about.
TEST(Encodings, AFileNotInUtf8IsAWarningAndTheDryRunNamesItsEncoding) {
  // The lone byte E9 is not valid UTF-8, so the first file falls back to the code page. The second
  // holds a zero after each letter and needs its length given, or it would end at the first: 2
  // bytes of byte-order mark and 24 characters of 2 bytes make 50. Its literal is broken up where
  // an escape would swallow the next character, FE before E and a zero before 1.
  Disc disc({{"vudur.pmf",
              "CommandButton1.command=SETFILE=b.pmf\r\nTitle=caf\xE9\r\n" + kExitKeepingButtons},
             {"b.pmf", std::string("\xFF\xFE"
                                   "E\0x\0i\0t\0B\0u\0t\0t\0o\0n\0"
                                   "1\0.\0c\0o\0m\0"
                                   "m\0a\0n\0d\0=\0E\0x\0i\0t\0",
                                   50)},
             {"c.pmf", "\xEF\xBB\xBF" + kExitKeepingButtons}});
  // c.pmf is named as an argument since no button leads to it; without that it would have no part
  // in the dry run.
  const Result result = Check(disc, {"--dry-run", "vudur.pmf", "c.pmf"});
  std::vector<std::string> findings;
  for (const std::string& f : Findings(disc, result.out)) {
    // Keeps the warnings about encodings and the "read as" lines of the dry run; other findings,
    // such as those on captions, are not the subject here.
    if (f.find("not UTF-8") != std::string::npos || f.find("read as") != std::string::npos) {
      findings.push_back(f);
    }
  }
  // Both warnings come first and the dry run after them, in the order in which the menus are
  // visited. The third file is UTF-8 with a mark in front, which the dry run names but no warning
  // mentions.
  EXPECT_EQ(findings,
            (std::vector<std::string>{
                "vudur.pmf:1:1: warning: the file is read as Windows-1252, not UTF-8: pennon reads "
                "it so only on systems whose code page is 1252 (or with PENNON_CODEPAGE=1252); "
                "save it as UTF-8 to read the same everywhere",
                "b.pmf:1:1: warning: the file is read as UTF-16 LE, not UTF-8: older versions of "
                "pennon and many tools read it wrongly; save it as UTF-8",
                "  read as: Windows-1252",
                "  read as: UTF-16 LE",
                "  read as: UTF-8 with byte-order mark",
            }))
      << result.out;
}

}  // namespace
}  // namespace pennon
