// pennon-check on whole media written by the tests: files off the medium or missing, addresses,
// sounds and programs that will not work, the window each menu loads (captions, placement, the
// default sounds), colour hints, escaped control characters and the files no menu reaches; and
// the lint and the dry run telling the same of every command.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "check_support.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

// A table of cases drives one parameterised test: each row is written out as a medium, checked
// starting from vudur.pmf, and the findings and exit status are compared with what the row
// expects. Rows share no state, since every test builds a Disc of its own from its row. A second,
// separate test builds one menu out of a list of commands, runs the check once with the dry run
// switched on, and reads both verdicts on each command out of that single output. Disc, Check,
// Findings, Wav, kExit and kQuiet are used here but not defined here.
struct MediumCase {
  const char* name;
  // Keys are paths from the medium's root with forward slashes, even where the menus write
  // backslashes. Contents may hold any byte: the WelcomeNote entry passes its length of 15 (12
  // characters, a NUL, CR and LF), because a string built from the bare literal would end at the
  // NUL.
  std::map<std::string, std::string> files;  // vudur.pmf among them
  // Compared as a whole and in order, so one missing, extra or swapped finding fails the case. The
  // medium's folder appears as $ in these texts.
  std::vector<std::string> findings;
  // The default lets most rows leave this out. Every name must also be a key of files, because
  // setting permissions on a path that does not exist throws.
  std::vector<std::string> executables = {};  // files given their exec bit
};

// Positions in the findings count the lines of the joined menu text, so adding a line above others
// shifts every number after it. A finding about something the menu never sets, such as a default
// caption or sound, is expected at 1:1. The colour hints swap the byte order: 00ff80 becomes
// &H80FF00, which is 128 * 65536 + 255 * 256 = 8453888. In the last row the two substr calls cut
// button 1's hiding out of kQuiet, which needs both search strings to be present there, in that
// order; b.pmf then shows the buttons that vudur.pmf had hidden.
const std::vector<MediumCase> kMediumCases = {
    {"references off the medium and missing files are errors",
     {{"vudur.pmf",
       "CommandButton1.command=path+\\..\\shared\\uninstall.exe\r\n"
       "CommandButton2.command=C:\\Windows\\notepad.exe\r\n"
       "CommandButton3.command=\\setup.exe\r\n"
       "CommandButton4.command=root+\\tools\\gone.exe\r\n"
       "CommandButton5.command=readme.txt\r\n"
       "CommandButton6.command=SETFILE=..\\other.pmf\r\n"
       "CommandButton7.oversound=..\\over.wav\r\n"
       "CommandButton8.command=path+readme.txt\r\n"
       "RunOnOpen=https://example.org/\r\nRunOnClose=mailto:help@example.org\r\n" +
           kExit},
      {"readme.txt", "read me"}},
     {"vudur.pmf:1:1: error: file 'path+\\..\\shared\\uninstall.exe' is not on the medium: its .. "
      "goes above the medium's root: put the file on the medium [CommandButton1.command=]",
      "vudur.pmf:2:1: error: file 'C:\\Windows\\notepad.exe' is not on the medium: it names drive "
      "C:, and the medium has a letter of its own on each machine: write root+ and the path from "
      "the medium's root [CommandButton2.command=]",
      "vudur.pmf:3:1: error: file '\\setup.exe' is not on the medium: it is an absolute path off "
      "the medium: write path+ or root+ and the path on the medium [CommandButton3.command=]",
      "vudur.pmf:4:1: error: file 'root+\\tools\\gone.exe' is missing (looked for "
      "$/tools/gone.exe) [CommandButton4.command=]",
      "vudur.pmf:6:1: error: the menu file '..\\other.pmf' is not on the medium: its .. goes above "
      "the medium's root: put the file on the medium [CommandButton6.command=]",
      "vudur.pmf:7:1: error: sound '..\\over.wav' is not on the medium: its .. goes above the "
      "medium's root: put the file on the medium [CommandButton7.oversound=]",
      "vudur.pmf:8:1: error: file 'path+readme.txt' names $readme.txt, beside the program's "
      "folder rather than in it: path+ adds no separator, write path+\\readme.txt "
      "[CommandButton8.command=]"}},
    {"addresses without a scheme",
     {{"vudur.pmf",
       "CommandButton1.command=www.example.org\r\nRunOnOpen=WWW.example.org\r\n" + kExit}},
     {"vudur.pmf:1:1: warning: the address 'www.example.org' has no scheme: the Linux desktop "
      "takes it for a file and cannot open it; write https://www.example.org "
      "[CommandButton1.command=]",
      "vudur.pmf:2:1: warning: the address 'WWW.example.org' has no scheme: the Linux desktop "
      "takes it for a file and cannot open it; write https://WWW.example.org [RunOnOpen=]"}},
    {"sounds that do not play and programs that do not run",
     {{"vudur.pmf",
       "WelcomeSound=True welcome.wav\r\nBgSound=True loop.wav\r\n"
       "CommandButton1.command=path+\\tool.sh\r\nCommandButton2.command=path+\\run.sh\r\n"
       "CommandButton3.command=path+\\notes.txt\r\n" +
           kExit},
      {"welcome.wav", "not a sound"},
      {"loop.wav", Wav()},
      {"tool.sh", "#!/bin/sh\necho\n"},
      {"run.sh", "#!/bin/sh\necho\n"},
      {"notes.txt", "notes"}},
     {"vudur.pmf:1:1: warning: sound 'welcome.wav' is not a WAV file that pennon can play (RIFF "
      "WAVE with PCM or floating-point samples): it stays silent [WelcomeSound=]",
      "vudur.pmf:3:1: warning: file 'path+\\tool.sh' is a program without its exec bit: Linux "
      "opens it as a document instead of running it (chmod +x, and keep the bit on the medium) "
      "[CommandButton1.command=]"},
     {"run.sh"}},
    {"the loaded window: captions, title, placement",
     {{"vudur.pmf",
       "Title=Harbour Charts of the Northern Coast 2027\r\nPlaySound=False\r\n"
       "ExitButton1.caption=Exit\r\nExitButton1.command=Exit\r\n"
       "CommandButton1.caption=Go\r\nCommandButton3.caption=A caption far too long for its "
       "label\r\n"
       "CommandButton4.caption=Away\r\nCommandButton4.left=9500\r\n"
       "CommandButton5.caption=Wide\r\nCommandButton5.length=9000\r\n"
       "CommandButton6.caption=Up\r\nCommandButton6.top=-100\r\n" +
           [] {
             // These lines are appended after the twelve written above, so the line numbers in the
             // findings, up to 12:1, do not depend on them.
             std::string hidden;
             // Buttons 7 to 12 would otherwise be shown with their design-time captions and add to
             // the findings. Button 2 is left out on purpose: it is the one expected to be told
             // for its missing caption.
             for (int b = 7; b <= 12; ++b) {
               hidden += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
             }
             // The placement findings below follow from plain sums in twips. Button 4 starts at
             // 9500 and is 3735 wide, so it ends at 13235, beyond the client width of 8910; the
             // furthest left edge that fits is 8910 - 3735 = 5175. The exit button runs from 5280
             // to 5775 in a client height of 5565, so it fits at 5565 - 495 = 5070 or with a
             // height of 5565 - 5280 = 285.
             return hidden;
           }()}},
     {"vudur.pmf:1:1: warning: the title bar shows the first 30 characters of the title, 'Harbour "
      "Charts of the Northern', then \" - Quillmark Pennon 3.0\"; ' Coast 2027' is cut off "
      "[Title=]",
      "vudur.pmf:1:1: warning: the exit button lies partly outside the window's client area of "
      "8910 x 5565 twips (it spans 6240 to 8775 across and 5280 to 5775 down): move it up with "
      "ExitButton1.top=5070, make it shorter with ExitButton1.height=285, or make the window "
      "taller with Me.height=6210 [ExitButton1.top=]",
      "vudur.pmf:1:1: warning: button 2 is shown with its design-time caption 'Command Button #2': "
      "give it a caption with CommandButton2.caption= or hide it with CommandButton2.visible=False "
      "[CommandButton2.caption=]",
      "vudur.pmf:6:1: warning: button 3's caption 'A caption far too long for its label' does not "
      "fit its label: in Arial 20.25 pt it needs 5832 x 405 twips, the label is 3735 x 495; make "
      "the font smaller (CommandButton3.fontsize=), the label larger (CommandButton3.length=, "
      "CommandButton3.height=) or the caption shorter [CommandButton3.caption=]",
      "vudur.pmf:8:1: warning: button 4 lies wholly outside the window's client area of 8910 x "
      "5565 twips (it spans 9500 to 13235 across and 3120 to 3615 down): move it left with "
      "CommandButton4.left=5175, or make the window wider with Me.width=13325 "
      "[CommandButton4.left=]",
      "vudur.pmf:10:1: warning: button 5 lies partly outside the window's client area of 8910 x "
      "5565 twips (it spans 360 to 9360 across and 3840 to 4335 down): make it narrower with "
      "CommandButton5.length=8550, or make the window wider with Me.width=9450 "
      "[CommandButton5.length=]",
      "vudur.pmf:12:1: warning: button 6 lies partly outside the window's client area of 8910 x "
      "5565 twips (it spans 360 to 4095 across and -100 to 395 down): move it down with "
      "CommandButton6.top=0 [CommandButton6.top=]"}},
    {"the default sounds while sounds are on",
     {{"vudur.pmf",
       "ExitButton1.caption=Exit\r\nExitButton1.top=5040\r\nExitButton1.command=Exit\r\n"
       "CommandButton1.caption=One\r\nCommandButton1.clicksound=ping.wav\r\n" +
           [] {
             // PlaySound is not written in this menu, so the default sounds count.
             std::string hidden;
             // Hiding buttons 2 to 12 leaves button 1 and the exit button. Button 1 names its own
             // click sound, ping.wav, so the missing click.wav is put down to the exit button
             // alone. The exit button's top of 5040 keeps it inside the window (5040 + 495 = 5535,
             // below 5565), so no placement finding joins the two about sounds.
             for (int b = 2; b <= 12; ++b) {
               hidden += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
             }
             return hidden;
           }()},
      {"over.wav", "RIFF but no sound"},
      {"ping.wav", Wav()}},
     {"vudur.pmf:1:1: warning: the default hover sound 'over.wav' is not a WAV file that pennon "
      "can play (RIFF WAVE with PCM or floating-point samples): it stays silent [PlaySound=]",
      "vudur.pmf:1:1: warning: the default click sound 'click.wav' is missing while sounds are on "
      "(the exit button): put it on the medium, name another with ExitButton1.clicksound= or write "
      "PlaySound=False [PlaySound=]"}},
    {"colours written as other programs want them",
     {{"vudur.pmf",
       "BigBan.color=#FF0000\r\nCommandButton1.color=00ff80\r\n"
       "CommandButton2.color=purple\r\n" +
           kExit}},
     {"vudur.pmf:1:1: error: colour '#FF0000' is not a 32-bit number: pennon stops with run-time "
      "error 13; write 255 (or &H0000FF) for #FF0000: a colour is one number whose bytes run blue, "
      "green, red, the other way round from #RRGGBB [BigBan.color=]",
      "vudur.pmf:2:1: error: colour '00ff80' is not a 32-bit number: pennon stops with run-time "
      "error 13; write 8453888 (or &H80FF00) for 00ff80: a colour is one number whose bytes run "
      "blue, green, red, the other way round from #RRGGBB [CommandButton1.color=]",
      "vudur.pmf:3:1: error: colour 'purple' is not a 32-bit number: pennon stops with run-time "
      "error 13 [CommandButton2.color=]"}},
    {"control characters are escaped",
     {{"vudur.pmf", std::string("Title\x01=x\r\nCommandButton1.command=path+\\a\tb\x7F.txt\r\n") +
                        std::string("WelcomeNote=\0\r\n", 15) + kExit}},
     {"vudur.pmf:1:1: warning: unrecognised entry 'Title\\x01=x' (debug mode reports it); did you "
      "mean Title=? [Title=]",
      "vudur.pmf:2:1: error: file 'path+\\a\\tb\\x7F.txt' is missing (looked for $/a\\tb\\x7F.txt) "
      "[CommandButton1.command=]"}},
    {"files no menu reaches",
     {{"vudur.pmf",
       "CommandButton1.command=path+\\docs\\\r\nCommandButton2.command=path+\\"
       "media\\a.txt\r\n" +
           kExit},
      {"docs/guide.txt", "g"},
      {"media/a.txt", "a"},
      {"media/b.txt", "b"},
      {"old/one.txt", "1"},
      {"old/two.txt", "2"},
      {"stray.pmf", kExit},
      {".hidden", "h"},
      {"autorun.inf", "[autorun]\r\nopen=pennon.exe\r\nicon=disc.ico\r\n"},
      {"autorun.sh", "#!/bin/sh\n"},
      {"disc.ico", "i"},
      {"pennon.exe", "MZ"},
      {"pennon64.exe", "MZ"}},
     {"media/b.txt: note: no menu reaches this file",
      "old/: note: no menu reaches this folder or any of the 2 files in it",
      "stray.pmf: note: no menu reaches this file"}},
    {"each menu checked with what the one before it leaves",
     {{"vudur.pmf", "CommandButton1.caption=More\r\nCommandButton1.command=SETFILE=b.pmf\r\n" +
                        kQuiet.substr(0, kQuiet.find("CommandButton1.visible")) +
                        kQuiet.substr(kQuiet.find("CommandButton2.visible")) +
                        "ExitButton1.command=Exit\r\n"},
      {"b.pmf", "ExitButton1.top=5040\r\nCommandButton2.visible=False\r\n"}},
     {"b.pmf:1:1: warning: buttons 1, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 12 are shown with the "
      "design-time captions 'Command Button #N': give each a caption with CommandButton1.caption= "
      "or hide it with CommandButton1.visible=False [CommandButton1.caption=]",
      "b.pmf:1:1: warning: the exit button is shown with its design-time caption 'Exit Button #1': "
      "give it a caption with ExitButton1.caption= [ExitButton1.caption=]",
      "b.pmf:1:1: warning: the default hover sound 'over.wav' is missing while sounds are on "
      "(buttons 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 and the exit button): put it on the medium, "
      "name another with CommandButton1.oversound= or write PlaySound=False [PlaySound=]",
      "b.pmf:1:1: warning: the default click sound 'click.wav' is missing while sounds are on "
      "(buttons 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 and the exit button): put it on the medium, "
      "name another with CommandButton1.clicksound= or write PlaySound=False [PlaySound=]"}},
};

// The fixture is empty because the parameter carries everything a test needs; it exists to give
// the suite its name and parameter type.
class MediumCases : public ::testing::TestWithParam<MediumCase> {};

// Builds the medium, sets exec bits, runs the check, then compares findings and status. The bits
// must be set before the check runs, since the finding about a program without its exec bit
// depends on them.
TEST_P(MediumCases, FindsEachProblemAtItsPlace) {
  const MediumCase& c = GetParam();
  // Stays alive to the end of the test, because both the check and the reading of its output still
  // take it.
  Disc disc(c.files);
  for (const std::string& file : c.executables) {
    // The add option keeps the permissions the file already has; the default option would replace
    // them and leave the file with the exec bit alone. In the row with two scripts, run.sh gets
    // the bit and must yield no finding, while tool.sh goes without and must yield one.
    fs::permissions(disc / file, fs::perms::owner_exec, fs::perm_options::add);
  }
  // Only the first menu is named. Others, such as b.pmf, have to be reached through a SETFILE
  // command, and stray.pmf is expected to be told as unreached.
  const Result result = Check(disc, {"vudur.pmf"});
  EXPECT_EQ(Findings(disc, result.out), c.findings) << result.out;
  bool anyError = false;
  // The expected status is derived from the expected findings, so a row cannot state the two
  // inconsistently. The colon before the word matters: it picks out the severity that follows a
  // position, not a mention such as "run-time error 13" inside a message.
  for (const std::string& f : c.findings) anyError |= f.find(": error") != std::string::npos;
  // Without --werror, warnings and notes leave the status at 0; a single error makes it 1.
  EXPECT_EQ(result.status, anyError ? 1 : 0);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name and wants each name
// unique in the suite, so the row's sentence goes through TestNameOf first. Two rows must not
// differ merely in characters lost on the way.
std::string MediumCaseName(const ::testing::TestParamInfo<MediumCase>& param) {
  return TestNameOf(param.param.name);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MediumCase. Without it, a failure would show the parameter as a dump of raw bytes instead of its
// name.
void PrintTo(const MediumCase& c, std::ostream* out) {
  *out << c.name;
}

// Each row becomes a test of its own, so a new row needs no further code.
INSTANTIATE_TEST_SUITE_P(Media, MediumCases, ::testing::ValuesIn(kMediumCases), MediumCaseName);

}  // namespace
}  // namespace pennon

namespace pennon {
namespace {

// Every command, whatever its form, is told off the medium, missing or fine alike by the lint and
// by the dry run.
TEST(LintAndDryRun, TellTheSameOfEveryCommand) {
  // The position in this list decides the button, index 0 being button 1, and the set of fine
  // commands further down is written as indices into it. Inserting or reordering entries means
  // changing those indices too.
  const std::vector<std::string> commands = {
      "path+\\docs\\a.txt",       "path+\\docs\\gone.txt", "root+\\..\\shared\\uninstall.exe",
      "C:\\Windows\\notepad.exe", "\\setup.exe",           "docs\\a.txt",
      "docs\\gone.txt",           "..\\outside.txt",       "https://example.org/",
      "root+docs\\a.txt"};
  std::string menu;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const std::string button = "CommandButton" + std::to_string(i + 1);
    // Each command gets two lines; index 0 yields CommandButton1.caption=B1 and
    // CommandButton1.command=path+\docs\a.txt.
    menu += button + ".caption=B" + std::to_string(i + 1) + "\r\n" + button +
            ".command=" + commands[i] + "\r\n";
  }
  // docs/a.txt is the one file besides the menu, so every other path on the medium that a command
  // names is missing.
  Disc disc({{"vudur.pmf", menu + "ExitButton1.command=Exit\r\n"}, {"docs/a.txt", "a"}});
  // One run gives both the lint's findings and the dry run's listing in the same output, and the
  // loop below tells them apart by how their lines begin and end.
  const Result result = Check(disc, {"--dry-run", "vudur.pmf"});
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // The text after the number keeps button 1 from matching the findings of button 10.
    const std::string key = "[CommandButton" + std::to_string(i + 1) + ".command=]";
    // The trailing space does the same for the dry run's lines: "button 1 " is not a prefix of
    // "button 10 ".
    const std::string button = "  button " + std::to_string(i + 1) + " ";
    bool lintOff = false, lintMissing = false, dryOff = false, dryMissing = false;
    // A fresh stream for each command, so that every search starts again at the first line.
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
      if (line.ends_with(key)) {
        // Gathered with |= because several findings may end with the same key, and a later one
        // must not clear what an earlier one set.
        lintOff |= line.find("is not on the medium") != std::string::npos;
        lintMissing |= line.find("is missing") != std::string::npos;
      }
      if (line.starts_with(button)) {
        // Plain assignment here: the last line listed for the button decides.
        dryOff = line.ends_with("(not on the medium)");
        dryMissing = line.ends_with("(missing)");
      }
    }
    // Expectations rather than assertions, so one disagreement does not hide those of the commands
    // after it.
    EXPECT_EQ(lintOff, dryOff) << commands[i] << "\n" << result.out;
    EXPECT_EQ(lintMissing, dryMissing) << commands[i] << "\n" << result.out;
    // Agreement alone would also hold if both sides were wrong in the same way, so the lint's
    // verdict is pinned as well. Fine are the existing docs\a.txt written as path+\docs\a.txt (0),
    // docs\a.txt (5) and root+docs\a.txt (9), and the web address (8). The other six must be told
    // as missing or off the medium.
    const bool fine = i == 0 || i == 5 || i == 8 || i == 9;
    EXPECT_EQ(!lintOff && !lintMissing, fine) << commands[i] << "\n" << result.out;
  }
}

}  // namespace
}  // namespace pennon
