// Commands per system and buttons shown on some systems only: the running system's command goes
// before the plain one wherever either stands, for one load; a button hidden by its systems is
// hidden as visible=False hides it.
#include <gtest/gtest.h>

#include "sim_disc.h"

namespace pennon::test {
namespace {

std::string Opens(const std::string& file) {
  return "ShellOpen AutoMain \"Open\" \"D:\\\\menu\\\\" + file + "\" \"\" \"D:\\\\menu\" 1";
}

TEST(SystemCommands, EachSystemRunsItsOwnCommandElseThePlainOne) {
  struct Case {
    OperatingSystem system;
    std::string shell;    // what the clicks of buttons 1 to 3 and the exit open, in order
    std::string visible;  // buttons 4 to 8 and the File menu twin of 4 and 5
  } cases[] = {
      {OperatingSystem::Windows,
       Opens("open.exe") + "\n" + Opens("setup.exe") + "\n" + Opens("readme.txt") + "\n" +
           "ShellOpen AutoMain \"Open\" \"\" \"\" \"D:\\\\menu\" 1\n" + Opens("close.txt"),
       "True False True True False True False"},
      {OperatingSystem::Linux,
       Opens("open.txt") + "\n" + Opens("install.sh") + "\n" + Opens("readme.txt") + "\n" +
           Opens("install.sh") + "\n" + Opens("close.sh"),
       "False True True True False False True"},
  };
  for (const Case& c : cases) {
    SimDisc disc;
    disc.options().system = c.system;
    disc.Write("menu/vudur.pmf",
               "ShowMenus=True\r\n"
               "CommandButton1.windows=path+\\setup.exe\r\n"
               "CommandButton1.command=path+\\readme.txt\r\n"
               "CommandButton1.linux=path+\\install.sh\r\n"
               "CommandButton2.command=path+\\readme.txt\r\n"
               "CommandButton3.linux=path+\\install.sh\r\n"
               "RunOnOpen.windows=path+\\open.exe\r\nRunOnOpen=path+\\open.txt\r\n"
               "RunOnClose=path+\\close.txt\r\nRunOnClose.linux=path+\\close.sh\r\n"
               "CommandButton4.systems=Windows\r\nCommandButton5.systems=linux\r\n"
               "CommandButton6.systems=Windows  LINUX\r\nCommandButton7.systems=Mac\r\n"
               "CommandButton8.systems=Linux\r\nCommandButton8.visible=False\r\n"
               "ExitButton1.command=Exit\r\n");
    SimResult r = disc.Run(
        "click AutoMain.cmdBut1\nclick AutoMain.cmdBut2\nclick AutoMain.cmdBut3\n"
        "get AutoMain.cmdBut4.Visible\nget AutoMain.cmdBut5.Visible\n"
        "get AutoMain.cmdBut6.Visible\nget AutoMain.cmdBut7.Visible\n"
        "get AutoMain.cmdBut8.Visible\nget AutoMain.Command4.Visible\n"
        "get AutoMain.Command5.Visible\nclick AutoMain.exitBut1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(LinesStartingWith(r.out, "ShellOpen"), c.shell);
    std::string visible;
    for (const char* line :
         {"cmdBut4", "cmdBut5", "cmdBut6", "cmdBut7", "cmdBut8", "Command4", "Command5"}) {
      const std::string key = std::string("AutoMain.") + line + ".Visible = ";
      const std::size_t at = r.out.find(key);
      ASSERT_NE(at, std::string::npos) << r.out;
      visible += (visible.empty() ? "" : " ") +
                 r.out.substr(at + key.size(), r.out.find('\n', at) - at - key.size());
    }
    EXPECT_EQ(visible, c.visible);
  }
}

// The system's command holds for the load that gave it: the next menu file's plain command
// replaces it; a file that says nothing of the button keeps it, as a plain command is kept.
TEST(SystemCommands, TheNextLoadsPlainCommandReplacesTheSystemsOwn) {
  SimDisc disc;
  disc.options().system = OperatingSystem::Windows;
  disc.Write("menu/vudur.pmf",
             "CommandButton1.windows=path+\\setup.exe\r\nCommandButton2.windows=path+\\tool.exe\r\n"
             "CommandButton3.command=SETFILE=second.pmf\r\nExitButton1.command=Exit\r\n");
  disc.Write("menu/second.pmf", "CommandButton1.command=path+\\readme.txt\r\n");
  SimResult r = disc.Run(
      "click AutoMain.cmdBut1\nclick AutoMain.cmdBut3\nclick AutoMain.cmdBut1\n"
      "click AutoMain.cmdBut2\n");
  EXPECT_EQ(LinesStartingWith(r.out, "ShellOpen"),
            Opens("setup.exe") + "\n" + Opens("readme.txt") + "\n" + Opens("tool.exe"));
}

// A button whose conditions fail is hidden as visible=False hides it; every needs= line must hold.
TEST(SystemCommands, AButtonShowsWhereItsConditionsHold) {
  const MachineFacts debian{"debian", "12", "x64"};
  const MachineFacts windows{"", "10.0.19045", "x64"};
  struct Case {
    OperatingSystem system;
    MachineFacts machine;
    std::string needs;  // the button's needs= lines
    bool shown;
  } cases[] = {
      {OperatingSystem::Linux, debian, "linux debian >= 12; arch x64 arm64; program wine", true},
      {OperatingSystem::Linux, debian, "linux debian >= 13", false},
      {OperatingSystem::Linux, debian, "linux fedora", false},
      {OperatingSystem::Linux, debian, "windows", false},
      {OperatingSystem::Linux, debian, "file path+\\tool.exe; no file root+\\gone", true},
      {OperatingSystem::Linux, debian, "no file path+\\tool.exe", false},
      {OperatingSystem::Linux, debian, "no program wine", false},
      {OperatingSystem::Linux, debian, "program zip", false},
      {OperatingSystem::Linux, debian, "product Edge", false},
      {OperatingSystem::Linux, debian, "linux; macos", false},
      {OperatingSystem::Linux, debian, "arch x86", false},
      {OperatingSystem::Linux, debian, "linux\r\nCommandButton1.needs=program zip", false},
      {OperatingSystem::Windows, windows, "windows >= 10.0.19041; product Edge >= 120", true},
      {OperatingSystem::Windows, windows, "windows >= 10.0.22000", false},
      {OperatingSystem::Windows, windows, "product Edge >= 121", false},
      {OperatingSystem::Windows, windows, "no product Old Tool; product Tool", true},
      {OperatingSystem::Windows, windows, "no product Edge", false},
  };
  for (const Case& c : cases) {
    SimDisc disc;
    disc.options().system = c.system;
    disc.options().machine = c.machine;
    disc.options().programs = {"wine"};
    disc.options().products = {{"Edge", "120.0.2210"}, {"Tool", ""}};
    disc.Write("menu/tool.exe", "MZ");
    disc.Write("menu/vudur.pmf", "ShowMenus=True\r\nCommandButton1.needs=" + c.needs +
                                     "\r\nExitButton1.command=Exit\r\n");
    SimResult r = disc.Run("get AutoMain.cmdBut1.Visible\nget AutoMain.Command1.Visible\n");
    const std::string shown = c.shown ? "True" : "False";
    EXPECT_EQ(LinesStartingWith(r.out, "AutoMain."),
              "AutoMain.cmdBut1.Visible = " + shown + "\nAutoMain.Command1.Visible = " + shown)
        << c.needs;
  }
}

}  // namespace
}  // namespace pennon::test
