// The exit button and the File menu's Exit item.
#include <gtest/gtest.h>

#include "sim_disc.h"

namespace pennon::test {
namespace {

const char* const kConfirm = "MsgBox \"Are you sure you wish to exit?\" 36 \"Pennon Exit\" -> ";
const char* const kWarning =
    "MsgBox \"SDK Error. Please re-check SDK settings and retry\" 48 \"Pennon\" -> 1\n";
const char* const kClose =
    "ShellOpen AutoMain \"Open\" \"D:\\\\menu\\\\readme.txt\" \"\" \"D:\\\\menu\" 1\n";

TEST(Exit, ButtonAndMenuItemByCommand) {
  struct Case {
    const char* keys;
    const char* script;
    std::string expected;
  } cases[] = {
      {"ExitButton1.command=Exit", "click AutoMain.exitBut1",
       std::string("PlaySound \"click.wav\" 1\n") + kClose + "End\n"},
      {"ExitButton1.command=ExitConfirm", "answer 6\nclick AutoMain.exitBut1",
       std::string("PlaySound \"click.wav\" 1\n") + kConfirm + "6\n" + kClose + "End\n"},
      {"ExitButton1.command=ExitConfirm", "click AutoMain.exitBut1",
       std::string("PlaySound \"click.wav\" 1\n") + kConfirm + "7\nIdle\n"},
      {"ExitButton1.command=ExitConfirm\r\nExitButton1.exitonclick=True", "click AutoMain.exitBut1",
       std::string("PlaySound \"click.wav\" 1\n") + kConfirm + "7\nEnd\n"},
      {"ExitButton1.command=exit", "click AutoMain.exitBut1",
       std::string("PlaySound \"click.wav\" 1\n") + kWarning + kClose + "End\n"},
      {"# no exit command", "click AutoMain.exitBut1",
       std::string("PlaySound \"click.wav\" 1\n") + kWarning + kClose + "End\n"},
      {"ExitButton1.command=Exit\r\nPlaySound=False", "click AutoMain.exitBut1",
       std::string(kClose) + "End\n"},
      {"ExitButton1.command=Exit", "menu AutoMain.Exit", "End\n"},
      {"ExitButton1.command=ExitConfirm", "answer 6\nmenu AutoMain.Exit",
       std::string(kConfirm) + "6\nEnd\n"},
      {"ExitButton1.command=ExitConfirm\r\nExitButton1.exitonclick=True", "menu AutoMain.Exit",
       std::string(kConfirm) + "7\nIdle\n"},
      {"ExitButton1.command=Exit ", "menu AutoMain.Exit", std::string(kWarning) + "End\n"},
  };
  for (const Case& c : cases) {
    SimDisc disc;
    disc.Write("menu/vudur.pmf", std::string("RunOnClose=path+\\readme.txt\r\n") + c.keys + "\r\n");
    SimResult r = disc.Run(std::string(c.script) + "\n");
    EXPECT_EQ(r.status, 0) << c.keys << " / " << c.script;
    EXPECT_EQ(AfterLoad(r.out), c.expected) << c.keys << " / " << c.script;
  }
}

TEST(Exit, ConfirmAnsweredNoLeavesTheButtonPlain) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "ExitButton1.command=ExitConfirm\r\nExitButton1.color=255\r\n");
  SimResult r = disc.Run(
      "move AutoMain.exitBut1\nclick AutoMain.exitBut1\nget AutoMain.exitBut1.ForeColor\n"
      "get AutoMain.exitBut1.FontUnderline\n");
  EXPECT_EQ(LinesStartingWith(r.out, "AutoMain."),
            "AutoMain.exitBut1.ForeColor = 255\nAutoMain.exitBut1.FontUnderline = False");
}

TEST(Exit, CloseCommandIsOpenedAsWritten) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "RunOnClose=alert:Bye\r\nExitButton1.command=Exit\r\n");
  SimResult r = disc.Run("click AutoMain.exitBut1\n");
  EXPECT_EQ(LinesStartingWith(r.out, "ShellOpen"),
            "ShellOpen AutoMain \"Open\" \"alert:Bye\" \"\" \"D:\\\\menu\" 1");
}

}  // namespace
}  // namespace pennon::test
