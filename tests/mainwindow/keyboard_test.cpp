// The menu from the keyboard: the focus order over the buttons, hover feedback that follows the
// focus, keys that click, the exit button's Esc and the Help menu's keys.
#include <gtest/gtest.h>

#include <sstream>

#include "sim_disc.h"

namespace pennon::test {
namespace {

// Drives the menu window with simulated key presses and checks the effects in what a run prints.
// Each test puts a menu file on a SimDisc, hands Run a script of key lines, mixed where needed
// with get, answer or choose lines, and compares the focus, the label properties, the trace or the
// exit status. Order counts in a script: an answer or a choice stands before the key that calls
// for it, and a get reports the state left by the lines above it.
const char* const kCaptions =
    "CommandButton1.caption=Install\r\nCommandButton2.caption=Read me\r\n"
    "CommandButton3.caption=Browse\r\nCommandButton4.caption=register\r\n";
const char* const kOver = "PlaySound \"over.wav\" 1\n";
// Comes once, ahead of the first over sound; a second focus move adds its over sound alone, as the
// expected traces below show.
const char* const kBackground = "PlaySound \"\" 8\n";

// The expected places follow from two columns, with buttons 1 to 6 on the left and 7 beside 1. Six
// Downs after Home therefore pass 2 to 6 and end on verLbl1. Tab goes round in a ring, while Up
// stops at the top. The letter cases need two captions that begin with R.
TEST(Keyboard, FocusMovesInOrderAndHoverFollows) {
  struct Case {
    const char* name;
    std::string menu;
    const char* keys;  // one key per line, each followed by a look at the focus
    std::string focus;
  } cases[] = {
      {"nothing focused at first", kCaptions, "", ""},
      {"Tab starts at button 1", kCaptions, "Tab", "cmdBut1"},
      {"then button 2", kCaptions, "Tab Tab", "cmdBut2"},
      {"the exit button follows button 12", kCaptions, "End Shift+Tab", "exitBut1"},
      {"the version label comes last", kCaptions, "Shift+Tab", "verLbl1"},
      {"and round to button 1", kCaptions, "End Tab", "cmdBut1"},
      {"hidden buttons are passed over",
       std::string(kCaptions) + "CommandButton1.visible=False\r\nCommandButton2.visible=False\r\n",
       "Tab", "cmdBut3"},
      {"Down goes down the left column", kCaptions, "Home Down Down", "cmdBut3"},
      {"Right goes across", kCaptions, "Home Right", "cmdBut7"},
      {"Left comes back", kCaptions, "Home Right Left", "cmdBut1"},
      {"Down from the bottom left reaches the version label", kCaptions,
       "Home Down Down Down Down Down Down", "verLbl1"},
      {"and Up from it the bottom left", kCaptions, "End Up", "cmdBut6"},
      {"Up from the top stays", kCaptions, "Home Up", "cmdBut1"},
      {"a letter finds a caption", kCaptions, "r", "cmdBut2"},
      {"again, the next one with it, in any case", kCaptions, "r R", "cmdBut4"},
      {"a letter without a caption moves nothing", kCaptions, "Tab z", "cmdBut1"},
  };
  for (const Case& c : cases) {
    SimDisc disc;
    disc.Write("menu/vudur.pmf", c.menu);
    std::string script;
    std::istringstream keys(c.keys);
    // Extraction splits at white space, so "Tab Tab" becomes two key lines, and an empty string
    // gives none, which leaves just the get.
    for (std::string key; keys >> key;) script += "key AutoMain " + key + "\n";
    script += "get AutoMain.Focus\n";
    SimResult r = disc.Run(script);
    EXPECT_EQ(LinesStartingWith(r.out, "AutoMain.Focus"), "AutoMain.Focus = " + c.focus) << c.name;
    EXPECT_EQ(r.status, 0) << c.name << r.err;
  }
}

// The first Tab gives button 1 the colour 255 and an underline; the second takes both away as
// button 2 gets its own underline. The colour left behind is 0, not the 2147483666 that a label
// without a colour key reads after the load.
TEST(Keyboard, AFocusMoveIsAVisitFromTheBackground) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "HighLight=True\r\nCommandButton1.highcolor=255\r\n"
             "CommandButton2.oversound=two.wav\r\n");
  SimResult r = disc.Run(
      "key AutoMain Tab\nget AutoMain.cmdBut1.ForeColor\nget AutoMain.cmdBut1.FontUnderline\n"
      "key AutoMain Tab\nget AutoMain.cmdBut1.ForeColor\nget AutoMain.cmdBut1.FontUnderline\n"
      "get AutoMain.cmdBut2.FontUnderline\n");
  EXPECT_EQ(AfterLoad(r.out), std::string(kBackground) + kOver +
                                  "AutoMain.cmdBut1.ForeColor = 255\n"
                                  "AutoMain.cmdBut1.FontUnderline = True\n"
                                  "PlaySound \"two.wav\" 1\n"
                                  "AutoMain.cmdBut1.ForeColor = 0\n"
                                  "AutoMain.cmdBut1.FontUnderline = False\n"
                                  "AutoMain.cmdBut2.FontUnderline = True\n"
                                  "Idle\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// A last line of Idle or End tells whether the program is still running. Esc needs no focus: it
// plays the click sound with no over sound before it, while Enter and Space without a focus leave
// no line at all. Help pops up although Help.Visible is False with such a menu file.
TEST(Keyboard, KeysThatClick) {
  const std::string alert = "CommandButton2.command=alert:Hello\r\n";
  // No answer line precedes this box in the scripts, and it then reports 1.
  const std::string hello = "MsgBox \"Hello\" 0 \"\" -> 1\n";
  const std::string click = "PlaySound \"click.wav\" 1\n";
  // Stops short of the answer, so that a case can append the number its script supplies.
  const std::string confirm = "MsgBox \"Are you sure you wish to exit?\" 36 \"Pennon Exit\" -> ";
  struct Case {
    const char* name;
    std::string menu;
    const char* script;
    std::string expected;
  } cases[] = {
      {"Enter clicks the focused button", alert,
       "key AutoMain Tab\nkey AutoMain Tab\n"
       "key AutoMain Enter\n",
       kBackground + std::string(kOver) + kOver + click + hello + "Idle\n"},
      {"so does Space", alert, "key AutoMain Home\nkey AutoMain Down\nkey AutoMain Space\n",
       kBackground + std::string(kOver) + kOver + click + hello + "Idle\n"},
      {"Enter without a focus does nothing", alert, "key AutoMain Enter\nkey AutoMain Space\n",
       "Idle\n"},
      {"Esc asks before it exits", "ExitButton1.command=ExitConfirm\r\n",
       "answer 7\nkey AutoMain Esc\n", click + confirm + "7\nIdle\n"},
      {"Esc ends as the exit button does", "ExitButton1.command=Exit\r\n", "key AutoMain Esc\n",
       click + "End\n"},
      {"Enter on the version label opens the about box", "# defaults\r\n",
       "key AutoMain Shift+Tab\n"
       "key AutoMain Enter\n",
       kBackground + std::string(kOver) + "Show frmAbout modal\nIdle\n"},
      {"F1 pops up the Help menu", "# defaults\r\n", "choose none\nkey AutoMain F1\n",
       "PopupMenu AutoMain Help\nIdle\n"},
      {"Shift+F10 too, and its item runs", "# defaults\r\n",
       "choose AboutCD\nkey AutoMain Shift+F10\n",
       "PopupMenu AutoMain Help\nShow frmAboutCD modal\nIdle\n"},
  };
  for (const Case& c : cases) {
    SimDisc disc;
    disc.Write("menu/vudur.pmf", c.menu);
    SimResult r = disc.Run(c.script);
    EXPECT_EQ(AfterLoad(r.out), c.expected) << c.name;
    EXPECT_EQ(r.status, 0) << c.name << r.err;
  }
}

// The menu item opens the box modeless, where Enter on the version label opens it modal. The box
// keeps a focus of its own, so AutoMain.Focus is still empty after the box has gone.
TEST(Keyboard, AboutBoxLinksByTab) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "# defaults\r\n");
  SimResult r = disc.Run(
      "menu AutoMain.About\nkey frmAbout Tab\nget frmAbout.Focus\nkey frmAbout Enter\n"
      "key frmAbout End\nget frmAbout.Focus\nkey frmAbout Enter\nget AutoMain.Focus\n");
  EXPECT_EQ(AfterLoad(r.out),
            "Show frmAbout modeless\n"
            "frmAbout.Focus = lblProduct\n"
            "ShellOpen frmAbout \"Open\" \"http://quillmark.example/\" \"\" \"D:\\\\menu\" 1\n"
            "frmAbout.Focus = cmdOK\n"
            "Unload frmAbout\n"
            "AutoMain.Focus = \n"
            "Idle\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Keyboard, ScriptKeysAreCheckedByName) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "# defaults\r\n");
  // Status 2 marks a script line that is refused, as against 1 for an error in the program. A
  // control is refused as the target of a key, as are two letters at once.
  for (const char* bad :
       {"key AutoMain Ctrl+A\n", "key AutoMain ab\n", "key AutoMain.cmdBut1 Tab\n"}) {
    SimResult r = disc.Run(bad);
    EXPECT_EQ(r.status, 2) << bad;
  }
  // These two UTF-8 bytes are one letter, so the key passes as a single character; that no caption
  // starts with it is no error.
  EXPECT_EQ(disc.Run("key AutoMain \xC3\xA9\n").status, 0);
}

}  // namespace
}  // namespace pennon::test
