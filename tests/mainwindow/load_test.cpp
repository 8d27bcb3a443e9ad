// The menu window's load: every key applied in file order, the reset rules and the errors.
#include <gtest/gtest.h>

#include "platform/dispatch.h"
#include "platform/fake/fake_platform.h"
#include "sim_disc.h"
#include "startup/program.h"

namespace pennon::test {
namespace {

// Loads small menu files in the simulated program and checks the properties, trace lines and
// errors that result. Load replaces the menu file and runs a script; Get builds on it with a
// single get line and returns the bare value, so a table can pair each menu text with one expected
// property. Files that a menu refers to, such as pictures, go on the shared disc_ before the load.
// The full-screen test works without the fixture: it runs Program on a FakePlatform, because it
// must change the window's state itself after the load.
class LoadTest : public ::testing::Test {
 protected:
  // Loads a menu file and reads properties with `get`.
  SimResult Load(const std::string& menu, const std::string& gets = "") {
    disc_.Write("menu/vudur.pmf", menu);
    // With no gets the script is empty: the menu loads, and the trace ends at Idle.
    return disc_.Run(gets);
  }
  // Strips the name and the three characters of " = " from the printed line. A property that is
  // empty still prints its line and gives "", so it can be told from one that was not printed,
  // which gives "<missing>".
  std::string Get(const std::string& menu, const std::string& property) {
    SimResult r = Load(menu, "get " + property + "\n");
    // EXPECT, not ASSERT: the fatal macros return without a value, which a function that returns a
    // string does not allow.
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string line = LinesStartingWith(r.out, property + " = ");
    return line.empty() ? "<missing>" : line.substr(property.size() + 3);
  }
  // GoogleTest builds a new fixture object for each test, so files stay on this disc for the
  // length of one test and no longer.
  SimDisc disc_;
};

// The file must hold at least a comment: an empty one ends in error 62, as the error table shows.
// What is read here is the baseline that the cases below depart from, such as "Command Button #1"
// for a caption that no key sets.
TEST_F(LoadTest, CommentsOnlyGiveTheDesignTimeWindow) {
  SimResult r = Load("# nothing but a comment\r\n# and another\r\n",
                     "get AutoMain.Caption\nget AutoMain.cmdBut1.Caption\n"
                     "get AutoMain.cmdBut12.Caption\nget AutoMain.exitBut1.Caption\n"
                     "get AutoMain.lblTitleHeader.Caption\nget AutoMain.File.Visible\n"
                     "get AutoMain.Help.Visible\nget AutoMain.verLbl1.Top\n"
                     "get AutoMain.cmdBut10.Left\nget AutoMain.cmdBut10.Top\n");
  EXPECT_EQ(r.status, 0);
  // The window is shown, hidden while the keys are applied, and shown again, so lines that a key
  // writes fall between Hide and the second Show. The label's Top of 5220 is the default height of
  // 6000 less 780.
  EXPECT_EQ(r.out,
            "Show AutoMain modeless\n"
            "Hide AutoMain\n"
            "Show AutoMain modeless\n"
            "AutoMain.Caption = Pennon  Version 3.3 - Visit us online at: "
            "http://quillmark.example/\n"
            "AutoMain.cmdBut1.Caption = Command Button #1\n"
            "AutoMain.cmdBut12.Caption = Command Button #12\n"
            "AutoMain.exitBut1.Caption = Exit Button #1\n"
            "AutoMain.lblTitleHeader.Caption = \n"
            "AutoMain.File.Visible = False\n"
            "AutoMain.Help.Visible = False\n"
            "AutoMain.verLbl1.Top = 5220\n"
            "AutoMain.cmdBut10.Left = 4920\n"
            "AutoMain.cmdBut10.Top = 3120\n"
            "Idle\n");
}

// The title cases rest on three rules. A comma ends an item unless quotes enclose the whole of it.
// The text is cut to thirty characters before the suffix is added, so the accented title keeps the
// space that is its thirtieth character and shows two spaces before the dash. A title that already
// holds the suffix's first word is neither cut nor given the suffix.
TEST_F(LoadTest, KeysSetWhatTheyName) {
  // Cases with two keys show that order decides. ShowMenus sets the height to 6645 whatever it
  // was, and a later Me.height=5000 replaces that and moves the version label to 5000 - 1000 =
  // 4000. Title.Width=Auto copies the window's width as it stands at that line: 9000 by default,
  // 7000 after Me.width=7000, 19200 once the window is full screen. Main.HavePicture has to come
  // before Main.BackPicture, or no picture is loaded.
  struct Case {
    // Names and values are matched with their case, so "title=" changes nothing and
    // "ShowMenus=true" leaves the menus hidden. Spaces before a key are passed over, but one after
    // a value counts: "False " does not hide a button.
    const char* menu;
    // Some buttons are read through two controls, cmdBut and Command with the same number: one
    // caption or visible key has to reach both.
    const char* property;
    // Positions and sizes take the leading number and drop the rest, so " 700abc" gives 700 and
    // "abc" gives 0. Colours and font sizes are strict instead and raise an error on such text.
    // "auto" in lower case is not the keyword, so it too ends up as 0.
    const char* expected;
  } cases[] = {
      {"Title=Welcome", "AutoMain.Caption", "Welcome - Quillmark Pennon 3.0"},
      {"Title=123456789012345678901234567890XYZ", "AutoMain.Caption",
       "123456789012345678901234567890 - Quillmark Pennon 3.0"},
      {"Title=Quillmark presents a very long title indeed", "AutoMain.Caption",
       "Quillmark presents a very long title indeed"},
      // Thirty characters are counted as characters, not bytes.
      {"Title=\u00E9t\u00E9 \u00E0 la mer \u00E9t\u00E9 \u00E0 la mer \u00E9t\u00E9 \u00E0 la",
       "AutoMain.Caption",
       "\u00E9t\u00E9 \u00E0 la mer \u00E9t\u00E9 \u00E0 la mer \u00E9t\u00E9  - Quillmark Pennon "
       "3.0"},
      {"Title=My Menu, Volume 2", "AutoMain.Caption", "My Menu - Quillmark Pennon 3.0"},
      {"\"Title=My Menu, Volume 2\"", "AutoMain.Caption",
       "My Menu, Volume 2 - Quillmark Pennon 3.0"},
      {"title=My Menu", "AutoMain.Caption",
       "Pennon  Version 3.3 - Visit us online at: http://quillmark.example/"},
      {"   Title=Spaced", "AutoMain.Caption", "Spaced - Quillmark Pennon 3.0"},
      {"Title.Top=240", "AutoMain.lblTitleHeader.Top", "240"},
      {"Title.Height= 700abc", "AutoMain.lblTitleHeader.Height", "700"},
      {"Title.Left=abc", "AutoMain.lblTitleHeader.Left", "0"},
      {"Title.Width=4000", "AutoMain.lblTitleHeader.Width", "4000"},
      {"Title.fontface=Times New Roman", "AutoMain.lblTitleHeader.FontName", "Times New Roman"},
      {"Title.fontsize=30.5", "AutoMain.lblTitleHeader.FontSize", "30.5"},
      {"BigBan.text=Hello", "AutoMain.lblTitleHeader.Caption", "Hello"},
      {"BigBan.color=255", "AutoMain.lblTitleHeader.ForeColor", "255"},
      {"BigBan.color=&HFF0000", "AutoMain.lblTitleHeader.ForeColor", "16711680"},
      {"BigBan.align=Left", "AutoMain.lblTitleHeader.Alignment", "0"},
      {"BigBan.align=Right", "AutoMain.lblTitleHeader.Alignment", "1"},
      {"BigBan.align=Left\nBigBan.align=Center", "AutoMain.lblTitleHeader.Alignment", "2"},
      {"BigBan.align=Left\nBigBan.align=Centre", "AutoMain.lblTitleHeader.Alignment", "2"},
      {"BigBan.align=Left\nBigBan.align=centre", "AutoMain.lblTitleHeader.Alignment", "0"},
      {"Me.height=5000", "AutoMain.Height", "5000"},
      {"Me.width=7000", "AutoMain.Width", "7000"},
      {"CommandButton1.caption=Install", "AutoMain.cmdBut1.Caption", "Install"},
      {"CommandButton1.caption=Install", "AutoMain.Command1.Caption", "Install"},
      {"CommandButton1.caption=", "AutoMain.cmdBut1.Caption", ""},
      {"CommandButton10.caption=Ten", "AutoMain.cmdBut10.Caption", "Ten"},
      {"CommandButton10.caption=Ten", "AutoMain.cmdBut1.Caption", "Command Button #1"},
      {"ExitButton1.caption=Leave", "AutoMain.exitBut1.Caption", "Leave"},
      {"CommandButton3.length=2000", "AutoMain.cmdBut3.Width", "2000"},
      {"CommandButton3.height=300", "AutoMain.cmdBut3.Height", "300"},
      {"CommandButton3.left=100", "AutoMain.cmdBut3.Left", "100"},
      {"CommandButton3.top=50", "AutoMain.cmdBut3.Top", "50"},
      {"ExitButton1.top=5000", "AutoMain.exitBut1.Top", "5000"},
      {"CommandButton2.color=255", "AutoMain.cmdBut2.ForeColor", "255"},
      // Labels keep the toolkit's colour until a key gives one; the high colour is not
      // converted at the load.
      {"CommandButton2.color=255", "AutoMain.cmdBut3.ForeColor", "2147483666"},
      {"CommandButton1.highcolor=purple", "AutoMain.cmdBut1.ForeColor", "2147483666"},
      {"CommandButton2.tooltip=Runs setup", "AutoMain.cmdBut2.ToolTipText", "Runs setup"},
      {"CommandButton2.fontface=Tahoma", "AutoMain.cmdBut2.FontName", "Tahoma"},
      {"CommandButton2.fontsize=12", "AutoMain.cmdBut2.FontSize", "12"},
      {"CommandButton4.visible=False", "AutoMain.cmdBut4.Visible", "False"},
      {"CommandButton4.visible=False", "AutoMain.Command4.Visible", "False"},
      {"CommandButton4.visible=false", "AutoMain.cmdBut4.Visible", "True"},
      {"CommandButton4.visible=False ", "AutoMain.Command4.Visible", "True"},
      {"Movie.top=100\nMovie.left=200", "AutoMain.AviMovieBox.Top", "100"},
      {"Movie.top=100\nMovie.left=200", "AutoMain.AviMovieBox.Left", "200"},
      {"ShowMenus=True", "AutoMain.File.Visible", "True"},
      {"ShowMenus=True", "AutoMain.Help.Visible", "True"},
      {"ShowMenus=True", "AutoMain.Height", "6645"},
      {"ShowMenus=True", "AutoMain.verLbl1.Top", "5645"},
      {"ShowMenus=true", "AutoMain.File.Visible", "False"},
      {"Me.height=5000\nShowMenus=True", "AutoMain.Height", "6645"},
      {"ShowMenus=True\nMe.height=5000", "AutoMain.Height", "5000"},
      {"ShowMenus=True\nMe.height=5000", "AutoMain.verLbl1.Top", "4000"},
      {"FullScreen=True", "AutoMain.WindowState", "2"},
      {"FullScreen=true", "AutoMain.WindowState", "0"},
      {"FullScreen=True\nTitle.Width=Auto", "AutoMain.lblTitleHeader.Width", "19200"},
      {"Title.Width=Auto\nFullScreen=True", "AutoMain.lblTitleHeader.Width", "9000"},
      {"Me.width=7000\nTitle.Width=Auto", "AutoMain.lblTitleHeader.Width", "7000"},
      {"Title.Width=auto", "AutoMain.lblTitleHeader.Width", "0"},
      {"Main.HavePicture=True\nMain.BackPicture=back.bmp", "AutoMain.Picture",
       "D:\\menu\\back.bmp"},
      {"Main.HavePicture=NotTrue\nMain.BackPicture=back.bmp", "AutoMain.Picture",
       "D:\\menu\\back.bmp"},
      {"Main.BackPicture=back.bmp\nMain.HavePicture=True", "AutoMain.Picture", ""},
      {"Main.HavePicture=true\nMain.BackPicture=back.bmp", "AutoMain.Picture", ""},
  };
  // Needed before the loop, since a picture that is not on the disc ends the load with error 53.
  disc_.Write("menu/back.bmp", "BM fake bitmap bytes");
  for (const Case& c : cases) {
    EXPECT_EQ(Get(c.menu, c.property), c.expected) << c.menu;
  }
}

// Lines with "true" or "False" leave no trace. The file name is taken from a fixed place, one
// character after "True", which is why "Truewelcome.wav" plays "elcome.wav". The message box comes
// between the sounds because each line acts as it is read, before the window is shown again.
TEST_F(LoadTest, SoundsAndNotesActAtTheirLine) {
  SimResult r = Load(
      "WelcomeSound=True welcome.wav\r\n"
      "WelcomeSound=Truewelcome.wav\r\n"
      "WelcomeSound=False\r\n"
      "WelcomeNote=Hello there\r\n"
      "BgSound=True loop.wav\r\n"
      "BgSound=true other.wav\r\n");
  EXPECT_EQ(r.out,
            "Show AutoMain modeless\n"
            "Hide AutoMain\n"
            "PlaySound \"welcome.wav\" 1\n"
            "PlaySound \"elcome.wav\" 1\n"
            "MsgBox \"Hello there\" 64 \"Pennon Version 3.3\" -> 1\n"
            "PlaySound \"loop.wav\" 8\n"
            "Show AutoMain modeless\n"
            "Idle\n");
}

// Reports are made per item, not per line. The comma in the title leaves "Volume 2" as an item of
// its own, the blank line gives an empty one, and the comment is skipped up to its comma, after
// which "with a comma" is reported. UnderLine=true draws no report, so a known key with a value in
// the wrong case passes silently.
TEST_F(LoadTest, DebugModeWarnsAtTheLoadAndReportsEveryUnrecognisedItem) {
  disc_.Write("menu/test.pmf",
              "Title=My Menu, Volume 2\r\n"
              "\r\n"
              "# note, with a comma\r\n"
              "title=lower case\r\n"
              "UnderLine=true\r\n");
  // The second argument stands for the program's command line: the debug switch, then the menu
  // file to load in place of menu/vudur.pmf.
  SimResult r = disc_.Run("", "/debug D:\\menu\\test.pmf");
  EXPECT_EQ(LinesStartingWith(r.out, "MsgBox"),
            "MsgBox \"Debug Mode Is On. Remember to turn it off when you are done\" 16 "
            "\"Pennon Debug Warning\" -> 1\n"
            "MsgBox \"Error in code, check sdk\\r\\nError: Volume 2\" 16 \"SDK Error\" -> 1\n"
            "MsgBox \"Error in code, check sdk\\r\\nError: \" 16 \"SDK Error\" -> 1\n"
            "MsgBox \"Error in code, check sdk\\r\\nError: with a comma\" 16 \"SDK Error\" -> 1\n"
            "MsgBox \"Error in code, check sdk\\r\\nError: title=lower case\" 16 \"SDK Error\" "
            "-> 1");
}

// Repeats three of the items reported above, now without the switch, and expects no box.
TEST_F(LoadTest, WithoutDebugModeNothingIsReported) {
  SimResult r = Load("Title=My Menu, Volume 2\r\n\r\ntitle=x\r\n");
  EXPECT_EQ(LinesStartingWith(r.out, "MsgBox"), "");
}

// An empty file and a quote that is not closed give the same error 62, since both make the reader
// run past the end. A colour must be a whole number that fits: "red" and an empty value are
// mismatches, 99999999999 an overflow. A font size of 0 and a negative width are read as numbers
// and then refused as property values.
TEST_F(LoadTest, ErrorsEndTheProgramWithTheErrorBox) {
  struct Case {
    const char* menu;  // nullptr: no menu file at all
    const char* error;
  } cases[] = {
      {nullptr, "Error 53 \"File not found: D:\\\\menu\\\\vudur.pmf\""},
      {"", "Error 62 \"Input past end of file: D:\\\\menu\\\\vudur.pmf\""},
      {"\"Title=never closed\r\n", "Error 62 \"Input past end of file: D:\\\\menu\\\\vudur.pmf\""},
      {"CommandButton1.color=red", "Error 13 \"Type mismatch: \\\"red\\\"\""},
      {"BigBan.color=", "Error 13 \"Type mismatch: \\\"\\\"\""},
      {"Title.fontsize=big", "Error 13 \"Type mismatch: \\\"big\\\"\""},
      {"CommandButton1.color=99999999999", "Error 6 \"Overflow: \\\"99999999999\\\"\""},
      {"CommandButton1.fontsize=0", "Error 380 \"Invalid property value: 0\""},
      {"Me.width=-5", "Error 380 \"Invalid property value: -5\""},
      {"Main.HavePicture=True\nMain.BackPicture=missing.bmp",
       "Error 53 \"File not found: D:\\\\menu\\\\missing.bmp\""},
      {"Main.HavePicture=True\nMain.BackPicture=notes.txt",
       "Error 481 \"Invalid picture: D:\\\\menu\\\\notes.txt\""},
  };
  disc_.Write("menu/notes.txt", "just text");
  for (const Case& c : cases) {
    // A new disc for each case, so that the case without a menu file cannot find one written for
    // another.
    SimDisc disc;
    disc.Write("menu/notes.txt", "just text");
    if (c.menu) disc.Write("menu/vudur.pmf", c.menu);
    SimResult r = disc.Run("get AutoMain.Caption\n");
    // Status 1 stands for an error raised in the program; a script line that is refused gives 2.
    EXPECT_EQ(r.status, 1) << (c.menu ? c.menu : "no file");
    EXPECT_EQ(LinesStartingWith(r.out, "Error"), c.error) << (c.menu ? c.menu : "no file");
    // No Idle line means that the program ended at the error and did not go on to wait for input.
    EXPECT_EQ(LinesStartingWith(r.out, "Idle"), "");
  }
}

TEST(FullScreen, SurvivesResizeAndMinimising) {
  // The fake raises Resize when the window's state changes, as a toolkit does; the handler puts
  // back the state that FullScreen asks for but leaves a minimised window alone.
  struct Case {
    const char* what;
    double asked;  // the state the user gives the window
    double state;  // afterwards
  };
  const Case cases[] = {
      {"restored to its normal size", kStateNormal, kStateMaximised},
      {"minimised", kStateMinimised, kStateMinimised},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimDisc disc;
    disc.Write("menu/vudur.pmf", "FullScreen=True\r\n");
    FakePlatform fake;
    fake.runTime.SetProgramFolder("D:\\menu");
    // Drive D has to lead to the simulated disc before Main runs, because the program folder
    // D:\menu is where the menu file is looked for.
    fake.runTime.paths().MapDrive('D', disc.root().string());
    Program program(fake.platform());
    Dispatch(fake.runTime, [&] { program.Main(); });
    Form& window = program.autoMain().form();
    // Fatal, because the checks after it mean nothing if the load did not maximise the window: the
    // minimised case would pass without FullScreen having worked.
    ASSERT_EQ(window.GetNumber("", Prop::WindowState), kStateMaximised);
    // The state is read on the next line, so the Resize handler must have run by the time this
    // call returns.
    window.SetNumber("", Prop::WindowState, c.asked);
    EXPECT_EQ(window.GetNumber("", Prop::WindowState), c.state);
  }
}

}  // namespace
}  // namespace pennon::test
