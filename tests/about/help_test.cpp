// The version label's presses and click, the Help menu and the program about box.
#include <gtest/gtest.h>

#include "sim_disc.h"

namespace pennon::test {
namespace {

const std::string kSite = "http://quillmark.example/";

class HelpTest : public ::testing::Test {
 protected:
  std::string Run(const std::string& script, const std::string& menu = "# defaults\r\n") {
    disc_.Write("menu/vudur.pmf", menu);
    const std::string out = disc_.Run(script).out;
    const std::string marker = "Show AutoMain modeless\n";
    return out.substr(out.find(marker, out.find(marker) + 1) + marker.size());
  }
  SimDisc disc_;
};

TEST_F(HelpTest, LeftPressOpensTheAboutBoxModalWithWorkingLinks) {
  EXPECT_EQ(Run("move AutoMain.verLbl1\npress AutoMain.verLbl1 1\n"
                "get AutoMain.verLbl1.ForeColor\nget AutoMain.verLbl1.FontUnderline\n"
                "click frmAbout.lblCopyright\nclick frmAbout.lblTitle\nclick frmAbout.lblURL\n"
                "key frmAbout Enter\nget AutoMain.verLbl1.ForeColor\n"),
            "PlaySound \"over.wav\" 1\n"
            "Show frmAbout modal\n"
            "AutoMain.verLbl1.ForeColor = 0\n"
            "AutoMain.verLbl1.FontUnderline = False\n"
            "ShellOpen frmAbout \"Open\" \"" +
                kSite +
                "copyrite.htm\" \"\" \"D:\\\\menu\" 1\n"
                "ShellOpen frmAbout \"Open\" \"" +
                kSite +
                "\" \"\" \"D:\\\\menu\" 1\n"
                "Unload frmAbout\n"
                // The press's release and click reach the label after the box has closed.
                "PlaySound \"click.wav\" 1\n"
                "AutoMain.verLbl1.ForeColor = 0\n"
                "Idle\n");
}

TEST_F(HelpTest, RightPressPopsUpTheHelpMenuWhateverTheMenusSay) {
  for (const char* menu : {"# hidden menus\r\n", "ShowMenus=True\r\n"}) {
    EXPECT_EQ(Run("choose VisitOnline\ndown AutoMain.verLbl1 2\n", menu),
              "PopupMenu AutoMain Help\n"
              "ShellOpen AutoMain \"Open\" \"" +
                  kSite +
                  "\" \"\" \"D:\\\\menu\" 1\n"
                  "Idle\n")
        << menu;
  }
  EXPECT_EQ(Run("choose none\ndown AutoMain.verLbl1 2\ndown AutoMain.verLbl1 4\n"),
            "PopupMenu AutoMain Help\nIdle\n");
}

TEST_F(HelpTest, ClickPlaysTheClickSoundEvenWithPlaySoundOff) {
  EXPECT_EQ(Run("move AutoMain.verLbl1\nclick AutoMain.verLbl1\nget AutoMain.verLbl1.ForeColor\n"
                "get AutoMain.verLbl1.FontUnderline\nmove AutoMain.verLbl1\n"
                "get AutoMain.verLbl1.FontUnderline\n",
                "PlaySound=False\r\n"),
            "PlaySound \"over.wav\" 1\n"
            "PlaySound \"click.wav\" 1\n"
            "AutoMain.verLbl1.ForeColor = 0\n"
            "AutoMain.verLbl1.FontUnderline = False\n"
            // The flags stay: no highlight until the pointer has crossed the background.
            "AutoMain.verLbl1.FontUnderline = False\n"
            "Idle\n");
}

TEST_F(HelpTest, OneAboutBoxOnlyWhetherAskedModelessOrModal) {
  EXPECT_EQ(Run("menu AutoMain.About\nmenu AutoMain.About\ndown AutoMain.verLbl1 1\n"
                "key frmAbout Esc\n"),
            "Show frmAbout modeless\n"
            "Show frmAbout modeless\n"
            "Show frmAbout modal\n"
            "Unload frmAbout\n"
            "Idle\n");
  // Closed, the box is unloaded: nothing of it is left to read.
  EXPECT_EQ(disc_.Run("menu AutoMain.About\nkey frmAbout Esc\nget frmAbout.Caption\n").status, 2);
}

}  // namespace
}  // namespace pennon::test
