// Hover feedback: highlight, underline and sounds once per visit; the background resets them.
#include <gtest/gtest.h>

#include "sim_disc.h"

namespace pennon::test {
namespace {

class HoverTest : public ::testing::Test {
 protected:
  std::string Run(const std::string& menu, const std::string& script) {
    disc_.Write("menu/vudur.pmf", menu);
    SimResult r = disc_.Run(script);
    return AfterLoad(r.out);
  }
  SimDisc disc_;
};

TEST_F(HoverTest, DefaultsUnderlineAndPlayOnce) {
  EXPECT_EQ(Run("# defaults\r\n",
                "move AutoMain.cmdBut3\nmove AutoMain.cmdBut3\nup AutoMain.cmdBut3 1\n"
                "get AutoMain.cmdBut3.FontUnderline\nget AutoMain.cmdBut3.ForeColor\n"),
            "PlaySound \"over.wav\" 1\n"
            "AutoMain.cmdBut3.FontUnderline = True\n"
            "AutoMain.cmdBut3.ForeColor = 2147483666\n"
            "Idle\n");
}

TEST_F(HoverTest, HighlightUsesEachButtonsOwnColoursAndTheBackgroundRestoresThem) {
  EXPECT_EQ(Run("HighLight=True\r\nUnderLine=False\r\n"
                "CommandButton1.color=255\r\nCommandButton1.highcolor=65280\r\n"
                "CommandButton2.highcolor=123\r\n",
                "move AutoMain.cmdBut1\nget AutoMain.cmdBut1.ForeColor\n"
                "get AutoMain.cmdBut1.FontUnderline\n"
                "move AutoMain\nget AutoMain.cmdBut1.ForeColor\n"
                "move AutoMain.cmdBut2\nget AutoMain.cmdBut2.ForeColor\n"
                "move AutoMain\nget AutoMain.cmdBut2.ForeColor\n"),
            "PlaySound \"over.wav\" 1\n"
            "AutoMain.cmdBut1.ForeColor = 65280\n"
            "AutoMain.cmdBut1.FontUnderline = False\n"
            "PlaySound \"\" 8\n"
            "AutoMain.cmdBut1.ForeColor = 255\n"
            "PlaySound \"over.wav\" 1\n"
            "AutoMain.cmdBut2.ForeColor = 123\n"
            "AutoMain.cmdBut2.ForeColor = 0\n"
            "Idle\n");
}

TEST_F(HoverTest, OneVisitAtATimeAcrossTouchingLabels) {
  // Straight from one label onto another: no highlight and no sound for the second; the version
  // label visited next without crossing the background gets nothing either.
  EXPECT_EQ(Run("CommandButton2.oversound=two.wav\r\n",
                "move AutoMain.cmdBut1\nmove AutoMain.cmdBut2\nmove AutoMain.verLbl1\n"
                "get AutoMain.cmdBut2.FontUnderline\nget AutoMain.verLbl1.FontUnderline\n"),
            "PlaySound \"over.wav\" 1\n"
            "AutoMain.cmdBut2.FontUnderline = False\n"
            "AutoMain.verLbl1.FontUnderline = False\n"
            "Idle\n");
}

TEST_F(HoverTest, PlaySoundFalseSilencesButtonsButNotTheVersionLabel) {
  EXPECT_EQ(Run("PlaySound=False\r\n",
                "move AutoMain.cmdBut1\nmove AutoMain\nmove AutoMain.verLbl1\n"
                "get AutoMain.verLbl1.ForeColor\nget AutoMain.verLbl1.FontUnderline\n"
                "up AutoMain.verLbl1 2\nget AutoMain.verLbl1.ForeColor\n"),
            "PlaySound \"\" 8\n"
            "PlaySound \"over.wav\" 1\n"
            "AutoMain.verLbl1.ForeColor = 16711680\n"
            "AutoMain.verLbl1.FontUnderline = True\n"
            "AutoMain.verLbl1.ForeColor = 16711680\n"
            "Idle\n");
}

TEST_F(HoverTest, NoSwitchesStillUseUpTheVisit) {
  EXPECT_EQ(Run("UnderLine=False\r\nHighLight=False\r\n",
                "move AutoMain.cmdBut1\nmove AutoMain.verLbl1\nget AutoMain.cmdBut1.FontUnderline\n"
                "get AutoMain.verLbl1.FontUnderline\n"),
            "PlaySound \"over.wav\" 1\n"
            "AutoMain.cmdBut1.FontUnderline = False\n"
            "AutoMain.verLbl1.FontUnderline = False\n"
            "Idle\n");
}

TEST_F(HoverTest, BackgroundSoundStartsOnceInTheLifeOfTheSettings) {
  EXPECT_EQ(Run("BgSound=True bg.wav\r\nCommandButton1.oversound=\r\n",
                "move AutoMain\nmove AutoMain\nmove AutoMain.cmdBut1\nmove AutoMain\n"),
            "PlaySound \"bg.wav\" 8\n"
            "PlaySound \"\" 1\n"
            "Idle\n");
}

TEST_F(HoverTest, ReleaseAppliesTheHighlightOnlyWithHighLight) {
  struct Case {
    const char* menu;
    const char* script;
    const char* after;
  };
  const Case cases[] = {
      {"HighLight=True\r\nCommandButton5.highcolor=77\r\n", "up AutoMain.cmdBut5 2\n",
       "AutoMain.cmdBut5.ForeColor = 77\nIdle\n"},
      {"CommandButton5.highcolor=77\r\n", "up AutoMain.cmdBut5 1\n",
       "AutoMain.cmdBut5.ForeColor = 2147483666\nIdle\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.menu, std::string(c.script) + "get AutoMain.cmdBut5.ForeColor\n"), c.after)
        << c.menu;
  }
}

TEST_F(HoverTest, AHighColourWordEndsTheProgramAtTheFirstHover) {
  EXPECT_EQ(Run("HighLight=True\r\nCommandButton1.highcolor=purple\r\n", "move AutoMain.cmdBut1\n"),
            "PlaySound \"over.wav\" 1\nError 13 \"Type mismatch: \\\"purple\\\"\"\n");
}

TEST_F(HoverTest, TheBannerIsNotTheBackground) {
  EXPECT_EQ(Run("# defaults\r\n",
                "move AutoMain.cmdBut1\nmove AutoMain.lblTitleHeader\n"
                "move AutoMain.cmdBut2\nget AutoMain.cmdBut1.FontUnderline\n"),
            "PlaySound \"over.wav\" 1\nAutoMain.cmdBut1.FontUnderline = True\nIdle\n");
}

}  // namespace
}  // namespace pennon::test
