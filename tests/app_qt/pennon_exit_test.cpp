// The exit button of the pennon program under X: a real click on it starts the close command
// (a script on the disc) and ends the program with status 0, at once for "Exit" and after Return
// in the confirmation box for "ExitConfirm", whose default answer is Yes.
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

}  // namespace
}  // namespace pennon::test
