// The pennon program as a process of its own on the X display: the boxes a person sees when a
// disc is wrong and the key that closes them, the exit status, the trace (PENNON_TRACE=1), the
// welcome sound on the sound server and the menu window with its title.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app_qt_support.h"
#include "media_writer.h"
#include "pennon_process_fixture.h"
#include "x_session.h"

namespace pennon::test {
namespace {

class PennonProcessTest : public PennonProcessFixture {};

// A disc that cannot start: the box appears, Return closes it, the program ends.
TEST_F(PennonProcessTest, BrokenDiscShowsItsBoxUntilReturnIsPressed) {
  struct Case {
    const char* what;
    const char* menu;  // vudur.pmf, or none when null
    QStringList arguments;
    const char* boxTitle;
    int status;
    std::string traceLine;
  };
  const std::string disc = disc_.path().string();
  const Case cases[] = {
      {"no menu file",
       nullptr,
       {},
       "^Pennon$",
       1,
       "Error 53 \"File not found: " + disc + "\\\\vudur.pmf\""},
      {"a colour that is a word",
       "Title=X\r\nCommandButton1.color=red\r\n",
       {},
       "^Pennon$",
       1,
       "Error 13 \"Type mismatch: \\\"red\\\"\""},
      {"a menu file named in capitals",
       "Title=X\r\n",
       {"SUB.PMF"},
       "^Error$",
       0,
       "MsgBox \"Sorry, the wrong file has been selected. Please refer to the SDK and try "
       "again.\" 16 \"Error\" -> 1\nEnd\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(disc_.path() / "vudur.pmf");
    if (c.menu != nullptr) Write("vudur.pmf", c.menu);
    ASSERT_NO_FATAL_FAILURE(Start(c.arguments));
    const std::string box = WaitForWindow(pennon_, c.boxTitle);
    ASSERT_FALSE(box.empty()) << "no window titled " << c.boxTitle << " appeared\n" << Trace();
    EXPECT_TRUE(PressReturnUntilEnded(pennon_, box)) << "Return did not close the box";
    EXPECT_EQ(ExitStatus(), c.status);
    const std::string trace = Trace();
    EXPECT_NE(trace.find(c.traceLine), std::string::npos) << trace;
  }
}

TEST_F(PennonProcessTest, GoodDiscPlaysItsWelcomeAndShowsItsMenuUntilExit) {
  if (const std::string missing = MissingSoundServer(); !missing.empty()) GTEST_FAIL() << missing;
  Write("welcome.wav", media::wav({{440.0, 660.0}, 4000, 0.5}, {22050, 1, 16}));
  Write("vudur.pmf",
        "Title=Harbour Charts\r\nWelcomeSound=True welcome.wav\r\nExitButton1.command=Exit\r\n");
  ASSERT_NO_FATAL_FAILURE(Start({}));

  const std::string window = WaitForWindow(pennon_, "^Harbour Charts - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  // The welcome sound lasts four seconds: its stream is there to be seen for that long once it
  // starts, however late that is.
  const bool streamSeen = WaitWhileRunning(
      pennon_,
      [&] {
        const std::vector<qint64> owners = StreamOwners();
        return std::find(owners.begin(), owners.end(), pennon_.processId()) != owners.end();
      },
      30000);
  EXPECT_TRUE(streamSeen) << "no stream of the program played on the sound server";

  ClickExitButton(window);
  EXPECT_EQ(ExitStatus(), 0);
  const std::string trace = Trace();
  EXPECT_NE(trace.find("PlaySound \"welcome.wav\" 1\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Show AutoMain modeless\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("End\n"), std::string::npos) << trace;
}

}  // namespace
}  // namespace pennon::test
