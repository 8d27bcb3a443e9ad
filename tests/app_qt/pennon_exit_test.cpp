// The exit button of the pennon program under X: a real click on it starts the close command
// (a script on the disc) and ends the program with status 0, at once for "Exit" and after Return
// in the confirmation box for "ExitConfirm", whose default answer is Yes; Esc in that box answers
// No, and the menu stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_qt_support.h"
#include "pennon_process_fixture.h"
#include "started_programs.h"
#include "x_session.h"

namespace pennon::test {
namespace {

class PennonProcessExitTest : public PennonProcessFixture {};

TEST_F(PennonProcessExitTest, ExitButtonStartsTheCloseCommandAndEndsWithStatusZero) {
  const TempFolder results("pennon-exit-results");
  const std::filesystem::path marker = results.path() / "closed";
  WriteScript(disc_.path() / "close.sh", "pwd > '" + marker.string() + "'\n");
  struct Case {
    const char* command;
    const char* boxTitle;  // the confirmation box answered with Return, or none when null
  };
  for (const Case& c : {Case{"Exit", nullptr}, Case{"ExitConfirm", "^Pennon Exit$"}}) {
    SCOPED_TRACE(c.command);
    std::filesystem::remove(marker);
    Write("vudur.pmf", MenuText({"Title=Closing", std::string("ExitButton1.command=") + c.command,
                                 "RunOnClose=path+\\close.sh"}));
    ASSERT_NO_FATAL_FAILURE(Start({}));
    const std::string window = WaitForWindow(pennon_, "^Closing - Quillmark Pennon 3\\.0$");
    ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
    ClickExitButton(window);
    if (c.boxTitle != nullptr) {
      const std::string box = WaitForWindow(pennon_, c.boxTitle);
      ASSERT_FALSE(box.empty()) << "no confirmation box appeared\n" << Trace();
      EXPECT_TRUE(PressReturnUntilEnded(pennon_, box)) << "Return did not end the program";
    }
    EXPECT_EQ(ExitStatus(), 0);
    EXPECT_EQ(AwaitFileText(marker), std::filesystem::canonical(disc_.path()).string())
        << "the close command did not run in the program's folder";
    const std::string trace = Trace();
    if (c.boxTitle != nullptr) {
      EXPECT_NE(trace.find("MsgBox \"Are you sure you wish to exit?\" 36 \"Pennon Exit\" -> 6\n"),
                std::string::npos)
          << trace;
    }
    EXPECT_NE(trace.find("End\n"), std::string::npos) << trace;
  }
}

TEST_F(PennonProcessExitTest, ExitConfirmAnsweredNoKeepsTheMenuUntilAskedAgain) {
  Write("vudur.pmf", MenuText({"Title=Staying", "ExitButton1.command=ExitConfirm"}));
  ASSERT_NO_FATAL_FAILURE(Start({}));
  const std::string window = WaitForWindow(pennon_, "^Staying - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  ClickExitButton(window);
  const std::string box = WaitForWindow(pennon_, "^Pennon Exit$");
  ASSERT_FALSE(box.empty()) << "no confirmation box appeared\n" << Trace();
  // Esc again until the box has gone: a key may come before the box takes input.
  const bool closed = WaitWhileRunning(
      pennon_,
      [&] {
        RunTool("xdotool", {"windowfocus", QString::fromStdString(box)});
        RunTool("xdotool", {"key", "Escape"});
        return RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Pennon Exit$"})
            .out.empty();
      },
      30000);
  ASSERT_TRUE(closed) << "Esc did not close the box, or the program ended\n" << Trace();

  // Asked again, Yes ends the program. The window takes clicks again only once the box's modal
  // state has ended: a click is repeated until the box is back.
  std::string again;
  for (int attempt = 0; attempt < 10 && again.empty(); ++attempt) {
    ClickExitButton(window);
    again = WaitForWindow(pennon_, "^Pennon Exit$", 3000);
  }
  ASSERT_FALSE(again.empty()) << "no second confirmation box appeared\n" << Trace();
  EXPECT_TRUE(PressReturnUntilEnded(pennon_, again)) << "Return did not end the program";
  EXPECT_EQ(ExitStatus(), 0);
  const std::string trace = Trace();
  const std::string asked = "MsgBox \"Are you sure you wish to exit?\" 36 \"Pennon Exit\" -> ";
  const std::size_t no = trace.find(asked + "7\n");
  EXPECT_NE(no, std::string::npos) << trace;
  EXPECT_NE(trace.find(asked + "6\nEnd\n", no), std::string::npos) << trace;
}

}  // namespace
}  // namespace pennon::test
