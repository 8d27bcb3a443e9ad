// Text from a menu file stays literal text: markup and shell characters reach captions, tool
// tips, message boxes, the splash, the disc about box and the shell exactly as written.
#include <gtest/gtest.h>

#include <string>

#include "platform/trace/trace.h"
#include "sim_disc.h"

namespace pennon::test {
namespace {

constexpr const char* kBold = "<b>x</b>";
constexpr const char* kLink = "<a href=\"http://example.org/\">link</a>";
constexpr const char* kShell = "setup.exe & del *.* ; $(reboot) `id` > out | more";

std::string Markup() {
  return std::string(kBold) + " " + kLink + " &amp; <br>";
}

TEST(LiteralText, MarkupAndShellCharactersArriveAsWritten) {
  SimDisc disc;
  disc.Write(
      "menu/vudur.pmf",
      "ShowSplash=True\r\nSplashText=" + Markup() + "\r\nWelcomeNote=" + Markup() +
          "\r\nTitle=" + kBold + "\r\nBigBan.text=" + Markup() +
          "\r\nCommandButton1.caption=" + Markup() + "\r\nCommandButton1.tooltip=" + Markup() +
          "\r\nCommandButton1.command=alert:" + Markup() + "\r\nCommandButton2.command=" + kShell +
          "\r\nMaker=" + Markup() + "\r\nMakerURL=" + kLink + "\r\n");
  const SimResult r = disc.Run(
      "get Splash.SplashTextDisplay.Caption\ntimer Splash.time\n"
      "get AutoMain.Caption\nget AutoMain.lblTitleHeader.Caption\n"
      "get AutoMain.cmdBut1.Caption\nget AutoMain.Command1.Caption\n"
      "get AutoMain.cmdBut1.ToolTipText\nclick AutoMain.cmdBut1\nclick AutoMain.cmdBut2\n"
      "choose AboutCD\ndown AutoMain.verLbl1 2\nget frmAboutCD.MakerInfo.Caption\n"
      "get frmAboutCD.MakerURLButton.Caption\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;

  const std::string expected[] = {
      "MsgBox " + TraceQuote(Markup()) + " 64 \"Pennon Version 3.3\" -> 1",
      "Splash.SplashTextDisplay.Caption = " + Markup(),
      std::string("AutoMain.Caption = ") + kBold + " - Quillmark Pennon 3.0",
      "AutoMain.lblTitleHeader.Caption = " + Markup(),
      "AutoMain.cmdBut1.Caption = " + Markup(),
      "AutoMain.Command1.Caption = " + Markup(),
      "AutoMain.cmdBut1.ToolTipText = " + Markup(),
      "MsgBox " + TraceQuote(Markup()) + " 0 \"\" -> 1",
      "ShellOpen AutoMain \"Open\" " + TraceQuote(kShell) + " \"\" \"D:\\\\menu\" 1",
      "frmAboutCD.MakerInfo.Caption = This CD was made by " + Markup(),
      std::string("frmAboutCD.MakerURLButton.Caption = ") + kLink,
  };
  for (const std::string& line : expected) {
    EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\nin:\n" << r.out;
  }
}

}  // namespace
}  // namespace pennon::test
