// Program entry: the menu file chosen from the command line, the debug switch, the wrong-file box.
#include <gtest/gtest.h>

#include "sim_disc.h"
#include "startup/auto_run.h"

namespace pennon::test {
namespace {

TEST(ChooseMenuFile, FromTheCommandLineTail) {
  struct Case {
    const char* tail;
    const char* folder;
    const char* file;
    bool debug;
  } cases[] = {
      {"", "D:\\", "D:\\vudur.pmf", false},
      {"", "D:\\menus", "D:\\menus\\vudur.pmf", false},
      {"sub.pmf", "D:\\menus", "D:\\menus\\sub.pmf", false},
      {"sub.pmf", "D:\\", "D:\\sub.pmf", false},
      {"extra\\sub.pmf", "D:\\menus", "D:\\menus\\extra\\sub.pmf", false},
      {"/debug C:\\work\\test.pmf", "D:\\menus", "C:\\work\\test.pmf", true},
      {"/debug", "D:\\menus", "", true},
      {"/debugx.pmf", "D:\\menus", ".pmf", true},
      {"/debug\xC3\xA9x.pmf", "D:\\menus", "x.pmf", true},  // the 7th character is one character
      {"/DEBUG x.pmf", "D:\\menus", "D:\\menus\\/DEBUG x.pmf", false},
      {"D:\\other\\x.pmf", "D:\\menus", "D:\\menus\\D:\\other\\x.pmf", false},
      {" sub.pmf ", "D:\\menus", "D:\\menus\\ sub.pmf ", false},
  };
  for (const Case& c : cases) {
    const AutoRunState state = ChooseMenuFile(c.tail, c.folder);
    EXPECT_EQ(state.CurrentMenuFile, c.file) << c.tail;
    EXPECT_EQ(state.DebugMode, c.debug) << c.tail;
  }
}

TEST(ChooseMenuFile, ExtensionIsComparedExactly) {
  struct Case {
    const char* path;
    bool menuFile;
  };
  for (const Case& c : {Case{"D:\\a.pmf", true}, Case{".pmf", true}, Case{"D:\\SUB.PMF", false},
                        Case{"\"sub.pmf\"", false}, Case{"", false}, Case{"pmf", false}}) {
    EXPECT_EQ(HasMenuFileExtension(c.path), c.menuFile) << c.path;
  }
}

TEST(Main, WrongFileTypeShowsTheBoxAndEnds) {
  SimDisc disc;
  for (const char* tail : {"SUB.PMF", "/debug", "\"sub.pmf\"", "readme.txt"}) {
    SimResult r = disc.Run("", tail);
    EXPECT_EQ(r.status, 0) << tail;
    EXPECT_EQ(r.out,
              "MsgBox \"Sorry, the wrong file has been selected. Please refer to the SDK and try "
              "again.\" 16 \"Error\" -> 1\nEnd\n")
        << tail;
  }
}

TEST(Main, AcceptedFileIsOpenedByTheLoad) {
  SimDisc disc;
  disc.Write("menu/sub.pmf", "Title=Sub\r\n");
  disc.Write("work/test.pmf", "Title=Debugged\r\n");
  EXPECT_EQ(LinesStartingWith(disc.Run("get AutoMain.Caption\n", "sub.pmf").out, "AutoMain."),
            "AutoMain.Caption = Sub - Quillmark Pennon 3.0");
  EXPECT_EQ(LinesStartingWith(disc.Run("", "/DEBUG x.pmf").out, "Error"),
            "Error 53 \"File not found: D:\\\\menu\\\\/DEBUG x.pmf\"");
  EXPECT_EQ(LinesStartingWith(disc.Run("", "/debugx.pmf").out, "Error"),
            "Error 53 \"File not found: .pmf\"");
  // A relative path after the switch is taken from the current directory (D:\menu here).
  EXPECT_EQ(LinesStartingWith(disc.Run("get AutoMain.Caption\n", "/debug ..\\work\\test.pmf").out,
                              "AutoMain."),
            "AutoMain.Caption = Debugged - Quillmark Pennon 3.0");
}

}  // namespace
}  // namespace pennon::test
