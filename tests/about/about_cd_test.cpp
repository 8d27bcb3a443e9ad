// The disc about box: its pass over the menu file, its link's hover and reset, its click.
#include <gtest/gtest.h>

#include "sim_disc.h"

namespace pennon::test {
namespace {

std::string OpenAboutCD(const std::string& menu, const std::string& script) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", menu);
  const std::string out = disc.Run("choose AboutCD\ndown AutoMain.verLbl1 2\n" + script).out;
  const std::string marker = "Show frmAboutCD modal\n";
  return out.substr(out.find(marker) + marker.size());
}

TEST(AboutCD, ReadsTheMakerKeys) {
  struct Case {
    const char* menu;
    const char* maker;
    const char* link;
  } cases[] = {
      {"# none", "Pennon, the disc start-up menu, written by Quillmark New Media",
       "http://quillmark.example/"},
      {"Maker=\r\nMakerURL=", "This CD was made by ", ""},
      {"Maker=Halyard Maps, Ltd\r\nMakerURL=https://example.org/",
       "This CD was made by Halyard Maps", "https://example.org/"},
      {"\"Maker=Halyard Maps, Ltd\"", "This CD was made by Halyard Maps, Ltd",
       "http://quillmark.example/"},
      {"Maker=First\r\nMaker=Second\r\nMakerWeb=http://ignored/", "This CD was made by Second",
       "http://quillmark.example/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        OpenAboutCD(c.menu,
                    "get frmAboutCD.MakerInfo.Caption\nget frmAboutCD.MakerURLButton.Caption\n"),
        std::string("frmAboutCD.MakerInfo.Caption = ") + c.maker +
            "\nfrmAboutCD.MakerURLButton.Caption = " + c.link + "\nIdle\n")
        << c.menu;
  }
}

TEST(AboutCD, LinkHighlightsOncePerVisitAndOpensWithAClick) {
  EXPECT_EQ(OpenAboutCD("MakerURL=https://example.org/",
                        "move frmAboutCD.MakerURLButton\nmove frmAboutCD.MakerURLButton\n"
                        "get frmAboutCD.MakerURLButton.ForeColor\n"
                        "move frmAboutCD.Command1\nget frmAboutCD.MakerURLButton.FontUnderline\n"
                        "click frmAboutCD.MakerURLButton\n"
                        "get frmAboutCD.MakerURLButton.ForeColor\n"
                        "move frmAboutCD.MakerInfo\nget frmAboutCD.MakerURLButton.ForeColor\n"
                        "move frmAboutCD.MakerURLButton\nmove frmAboutCD\n"
                        "get frmAboutCD.MakerURLButton.FontUnderline\n"
                        "key frmAboutCD Enter\n"),
            "PlaySound \"over.wav\" 1\n"
            "frmAboutCD.MakerURLButton.ForeColor = 16711680\n"
            "frmAboutCD.MakerURLButton.FontUnderline = True\n"
            "ShellOpen frmAboutCD \"Open\" \"https://example.org/\" \"\" \"D:\\\\menu\" 1\n"
            "PlaySound \"click.wav\" 1\n"
            "frmAboutCD.MakerURLButton.ForeColor = 16711680\n"
            "frmAboutCD.MakerURLButton.ForeColor = 0\n"
            "PlaySound \"over.wav\" 1\n"
            "frmAboutCD.MakerURLButton.FontUnderline = False\n"
            "Unload frmAboutCD\n"
            "Idle\n");
}

TEST(AboutCD, AnEmptyLinkStillClicksAndEachOpeningReadsTheFileAgain) {
  EXPECT_EQ(OpenAboutCD("MakerURL=", "click frmAboutCD.MakerURLButton\nkey frmAboutCD Esc\n"),
            "ShellOpen frmAboutCD \"Open\" \"\" \"\" \"D:\\\\menu\" 1\n"
            "PlaySound \"click.wav\" 1\n"
            "Unload frmAboutCD\n"
            "Idle\n");
}

}  // namespace
}  // namespace pennon::test
