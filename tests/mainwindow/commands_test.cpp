// Button commands and the shared launch: the click feedback, the five command forms, the path
// rules and the exit flag.
#include <gtest/gtest.h>

#include "sim_disc.h"

namespace pennon::test {
namespace {

std::string ShellLine(const std::string& file, const std::string& dir = "D:\\\\menu") {
  return "ShellOpen AutoMain \"Open\" \"" + file + "\" \"\" \"" + dir + "\" 1";
}

TEST(Commands, LaunchFormsAndPathRules) {
  struct Case {
    const char* folder;
    const char* command;
    std::string shell;
  } cases[] = {
      {"D:\\menu", "path+\\setup.exe", ShellLine("D:\\\\menu\\\\setup.exe")},
      {"D:\\menu", "path+setup.exe", ShellLine("D:\\\\menusetup.exe")},
      {"D:\\menu", "root+\\setup.exe", ShellLine("D:\\\\setup.exe")},
      {"D:\\menu", "root+setup.exe", ShellLine("D:\\\\setup.exe")},
      {"D:\\menu", "path+", ShellLine("D:\\\\menu")},
      {"D:\\menu", "root+", ShellLine("D:\\\\")},
      {"D:\\menu", "ROOT+\\x.exe", ShellLine("ROOT+\\\\x.exe")},
      {"D:\\menu", "Alert:hello", ShellLine("Alert:hello")},
      {"D:\\menu", "setfile=x.pmf", ShellLine("setfile=x.pmf")},
      {"D:\\menu", "https://example.org/", ShellLine("https://example.org/")},
      {"D:\\menu", "", ShellLine("")},
      {"D:\\", "path+\\setup.exe", ShellLine("D:\\\\setup.exe", "D:\\\\")},
      {"D:\\", "path+setup.exe", ShellLine("D:\\\\setup.exe", "D:\\\\")},
  };
  for (const Case& c : cases) {
    SimDisc disc;
    disc.Write("vudur.pmf", std::string("CommandButton1.command=") + c.command + "\r\n");
    disc.Write("menu/vudur.pmf", std::string("CommandButton1.command=") + c.command + "\r\n");
    SimResult r = disc.Run("click AutoMain.cmdBut1\n", "", c.folder);
    EXPECT_EQ(LinesStartingWith(r.out, "ShellOpen"), c.shell) << c.folder << " " << c.command;
    EXPECT_EQ(r.status, 0);
  }
}

TEST(Commands, ClickFeedbackThenCommandThenExitFlag) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "CommandButton2.color=255\r\nCommandButton2.clicksound=c2.wav\r\n"
             "CommandButton2.command=alert:Hello, world\r\n"
             "\"CommandButton3.command=alert:Hello, world\"\r\n"
             "CommandButton3.exitonclick=TRUE\r\n"
             "CommandButton4.command=alert:\r\n");
  SimResult r = disc.Run(
      "move AutoMain.cmdBut2\npress AutoMain.cmdBut2 1\nget AutoMain.cmdBut2.ForeColor\n"
      "get AutoMain.cmdBut2.FontUnderline\nmove AutoMain.cmdBut2\n"
      "menu AutoMain.Command4\n"
      "click AutoMain.cmdBut3\nget AutoMain.Caption\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("PlaySound \"over.wav\" 1\n"
                       "PlaySound \"c2.wav\" 1\n"
                       "MsgBox \"Hello\" 0 \"\" -> 1\n"
                       "AutoMain.cmdBut2.ForeColor = 255\n"
                       "AutoMain.cmdBut2.FontUnderline = False\n"
                       "PlaySound \"click.wav\" 1\n"
                       "MsgBox \"\" 0 \"\" -> 1\n"
                       "PlaySound \"click.wav\" 1\n"
                       "MsgBox \"Hello, world\" 0 \"\" -> 1\n"
                       "End\n"),
            std::string::npos)
      << r.out;
}

TEST(Commands, PlaySoundAndUnderLineSwitchesGovernTheClick) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "PlaySound=False\r\nUnderLine=False\r\n");
  SimResult r = disc.Run(
      "move AutoMain.verLbl1\nmove AutoMain\nmove AutoMain.cmdBut1\nclick AutoMain.cmdBut1\n"
      "move AutoMain.verLbl1\n");
  // With PlaySound off the click plays nothing and leaves the over-sound flag clear, so the
  // version label still sounds.
  EXPECT_EQ(LinesStartingWith(r.out, "PlaySound"),
            "PlaySound \"over.wav\" 1\nPlaySound \"\" 8\nPlaySound \"over.wav\" 1");
}

TEST(Commands, SetFileReloadsAndKeepsWhatIsNotReset) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "Title=First\r\nRunOnClose=path+\\bye.txt\r\nExitButton1.command=Exit\r\n"
             "CommandButton1.command=SETFILE=second.pmf\r\nCommandButton1.exitonclick=true\r\n"
             "CommandButton2.command=SETFILE=second.pmf\r\nCommandButton1.color=255\r\n"
             "BgSound=True bg.wav\r\nFullScreen=True\r\nMain.HavePicture=True\r\n");
  disc.Write("menu/second.pmf",
             "CommandButton5.caption=Fifth\r\nMain.BackPicture=pic.bmp\r\n"
             "Title.Width=Auto\r\n");
  disc.Write("menu/pic.bmp", "BM picture");
  SimResult r = disc.Run(
      "click AutoMain.cmdBut2\n"
      "get AutoMain.Caption\nget AutoMain.cmdBut5.Caption\nget AutoMain.Picture\n"
      "get AutoMain.WindowState\nget AutoMain.lblTitleHeader.Width\n"
      "get AutoMain.cmdBut1.ForeColor\n"
      "click AutoMain.exitBut1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("PlaySound \"click.wav\" 1\n"
                       "Unload AutoMain\n"
                       "Show AutoMain modeless\n"
                       "Hide AutoMain\n"
                       "LoadPicture AutoMain \"D:\\\\menu\\\\pic.bmp\"\n"
                       "Show AutoMain modeless\n"
                       "AutoMain.Caption = Pennon  Version 3.3 - Visit us online at: "
                       "http://quillmark.example/\n"
                       "AutoMain.cmdBut5.Caption = Fifth\n"
                       "AutoMain.Picture = D:\\menu\\pic.bmp\n"
                       "AutoMain.WindowState = 2\n"
                       "AutoMain.lblTitleHeader.Width = 19200\n"
                       "AutoMain.cmdBut1.ForeColor = 2147483666\n"
                       "PlaySound \"click.wav\" 1\n" +
                       ShellLine("D:\\\\menu\\\\bye.txt") + "\nEnd\n"),
            std::string::npos)
      << r.out;
}

TEST(Commands, SetFileTestsTheExitFlagOfTheReloadedWindow) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "CommandButton1.command=SETFILE=second.pmf\r\nCommandButton1.exitonclick=true\r\n");
  disc.Write("menu/second.pmf", "# no exit flag here\r\n");
  SimResult r = disc.Run("click AutoMain.cmdBut1\nget AutoMain.Caption\n");
  EXPECT_EQ(LinesStartingWith(r.out, "End"), "");
  EXPECT_EQ(LinesStartingWith(r.out, "Idle"), "Idle");

  disc.Write("menu/second.pmf", "CommandButton1.exitonclick=true\r\n");
  r = disc.Run("click AutoMain.cmdBut1\n");
  EXPECT_EQ(r.out.substr(r.out.size() - 4), "End\n");
}

TEST(Commands, SetFileToAFileThatCannotBeOpenedEndsWithTheErrorBox) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "CommandButton1.command=SETFILE=\r\n");
  SimResult r = disc.Run("click AutoMain.cmdBut1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Unload AutoMain\nShow AutoMain modeless\nHide AutoMain\n"
                       "Error 53 \"File not found: \"\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace pennon::test
