// The pennon program's windows under a real window manager (openbox, started by the fixture on
// the test's X display), where frames and maximising are the manager's work: the menu window's
// client area has its designed size inside the manager's frame and lies centred, a full-screen
// menu covers the work area frame and all, the borderless splash lies in its middle, and the menu
// window takes the keyboard focus when it is shown.
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "pennon_process_fixture.h"
#include "x_session.h"

namespace pennon::test {
namespace {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

// The numbers of an X property as xprop prints them ("NAME(CARDINAL) = 1, 2, 3"); none when the
// window or the root window (empty id) does not have it.
std::vector<int> Cardinals(const std::string& window, const char* property) {
  QStringList arguments =
      window.empty() ? QStringList{"-root"} : QStringList{"-id", QString::fromStdString(window)};
  arguments << property;
  const ToolResult result = RunTool("xprop", arguments);
  std::vector<int> numbers;
  const std::size_t equals = result.out.find(" = ");
  if (result.status != 0 || equals == std::string::npos) return numbers;
  std::istringstream values(result.out.substr(equals + 3));
  for (std::string value; std::getline(values, value, ',');) numbers.push_back(std::stoi(value));
  return numbers;
}

// The window's own area on the screen, without the frame.
Rect Client(const std::string& window) {
  const ToolResult info = RunTool("xwininfo", {"-id", QString::fromStdString(window)});
  Rect r;
  std::istringstream lines(info.out);
  for (std::string line; std::getline(lines, line);) {
    const auto value = [&line] { return std::stoi(line.substr(line.find(':') + 1)); };
    if (line.find("Absolute upper-left X:") != std::string::npos) r.x = value();
    if (line.find("Absolute upper-left Y:") != std::string::npos) r.y = value();
    if (line.find("  Width:") != std::string::npos) r.width = value();
    if (line.find("  Height:") != std::string::npos) r.height = value();
  }
  return r;
}

// The window with the frame that the manager put around it (_NET_FRAME_EXTENTS: left, right,
// top, bottom).
Rect Frame(const std::string& window) {
  Rect r = Client(window);
  std::vector<int> extents = Cardinals(window, "_NET_FRAME_EXTENTS");
  extents.resize(4, 0);
  return {r.x - extents[0], r.y - extents[2], r.width + extents[0] + extents[1],
          r.height + extents[2] + extents[3]};
}

// The screen's area for windows as the manager publishes it (_NET_WORKAREA of the first desktop).
Rect WorkArea() {
  const std::vector<int> area = Cardinals("", "_NET_WORKAREA");
  if (area.size() < 4) return {};
  return {area[0], area[1], area[2], area[3]};
}

// Checks `holds` again for a while: the manager places and frames a window after it maps.
bool Eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return holds();
}

class PennonProcessWindowManagerTest : public PennonProcessFixture {
 protected:
  // Starts openbox on the display and waits until it manages it (it names itself on the root
  // window and publishes the work area). A manager that has ended leaves those properties behind:
  // they are removed before and after, so that only this one's count.
  void SetUp() override {
    PennonProcessFixture::SetUp();
    if (HasFatalFailure()) return;
    RemoveManagerProperties();
    manager_.setStandardOutputFile(QProcess::nullDevice());
    manager_.setStandardErrorFile(QProcess::nullDevice());
    manager_.start("openbox", {"--sm-disable"});
    ASSERT_TRUE(manager_.waitForStarted(30000))
        << "openbox: " << manager_.errorString().toStdString();
    ASSERT_TRUE(Eventually([] {
      const ToolResult check = RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
      return check.out.find("window id #") != std::string::npos && WorkArea().width > 0;
    })) << "openbox does not manage the display";
  }
  void TearDown() override {
    PennonProcessFixture::TearDown();
    manager_.terminate();
    if (!manager_.waitForFinished(10000)) manager_.kill();
    manager_.waitForFinished(10000);
    RemoveManagerProperties();
  }

  static void RemoveManagerProperties() {
    for (const char* property : {"_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"}) {
      RunTool("xprop", {"-root", "-remove", property});
    }
  }

  // Starts the program on a menu file and gives its menu window.
  std::string StartMenu(const std::string& menu, const std::string& title) {
    Write("vudur.pmf", menu);
    Start({});
    return WaitForWindow(pennon_, title);
  }

  QProcess manager_;
};

// The client area keeps the size that the menu file's authors measured on Windows, inside
// whatever frame the manager draws, and the window lies where the designed outer size, centred
// on the work area, puts its top-left corner.
TEST_F(PennonProcessWindowManagerTest, TheClientAreaKeepsItsDesignedSizeInsideTheManagersFrame) {
  // 9000 x 6000 twips: 600 x 400 pixels with a Windows frame, 594 x 371 inside it.
  const std::string window =
      StartMenu("Title=Framed\r\nMe.width=9000\r\nMe.height=6000\r\nExitButton1.command=Exit\r\n",
                "^Framed - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  ASSERT_TRUE(Eventually([&] {
    const std::vector<int> extents = Cardinals(window, "_NET_FRAME_EXTENTS");
    return extents.size() == 4 && extents[2] > 0;
  })) << "the manager put no title bar on the menu window";
  const Rect area = WorkArea();
  Rect frame, client;
  EXPECT_TRUE(Eventually([&] {
    frame = Frame(window);
    client = Client(window);
    return client.width == 594 && client.height == 371 &&
           frame.x + 300 == area.x + area.width / 2 && frame.y + 200 == area.y + area.height / 2;
  })) << "client "
      << client << ", frame " << frame << ", work area " << area;
}

// Full screen is the manager's maximised state; a switch to another menu file keeps it.
TEST_F(PennonProcessWindowManagerTest, FullScreenCoversTheWorkAreaFrameAndAllAndSurvivesASwitch) {
  Write("second.pmf", "Title=Second\r\nExitButton1.command=Exit\r\n");
  const std::string first = StartMenu(
      "Title=Full\r\nFullScreen=True\r\nCommandButton1.command=SETFILE=second.pmf\r\n"
      "ExitButton1.command=Exit\r\n",
      "^Full - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(first.empty()) << "the menu window did not appear\n" << Trace();
  const Rect area = WorkArea();
  const auto coversTheWorkArea = [&](const std::string& window) {
    Rect frame;
    EXPECT_TRUE(Eventually([&] {
      frame = Frame(window);
      return frame == area;
    })) << "frame "
        << frame << ", work area " << area;
    const ToolResult state =
        RunTool("xprop", {"-id", QString::fromStdString(window), "_NET_WM_STATE"});
    EXPECT_NE(state.out.find("_NET_WM_STATE_MAXIMIZED_HORZ"), std::string::npos) << state.out;
    EXPECT_NE(state.out.find("_NET_WM_STATE_MAXIMIZED_VERT"), std::string::npos) << state.out;
  };
  coversTheWorkArea(first);
  // The first button's middle: 360, 960 twips and 2535 x 495 from the client's top left.
  ClickAt(first, 24 + 169 / 2, 64 + 33 / 2);
  const std::string second = WaitForWindow(pennon_, "^Second - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(second.empty()) << "the second menu file's window did not appear\n" << Trace();
  coversTheWorkArea(second);
}

TEST_F(PennonProcessWindowManagerTest, TheSplashLiesFramelessInTheMiddleOfTheWorkArea) {
  Write("vudur.pmf", "Title=Splashed\r\nShowSplash=True\r\nExitButton1.command=Exit\r\n");
  Start({});
  const std::string splash = WaitForWindow(pennon_, "^Splash$");
  ASSERT_FALSE(splash.empty()) << "the splash did not appear\n" << Trace();
  const Rect area = WorkArea();
  Rect panel;
  EXPECT_TRUE(Eventually([&] {
    panel = Frame(splash);
    return panel.width > 0 && panel.x - area.x == (area.width - panel.width) / 2 &&
           panel.y - area.y == (area.height - panel.height) / 2;
  })) << "splash "
      << panel << ", work area " << area;
  EXPECT_EQ(panel, Client(splash)) << "no frame around the splash";
}

// Keys pressed on the display once the menu window is shown reach it without a click or any
// other help: Tab puts the focus on the first button, which plays its over sound.
TEST_F(PennonProcessWindowManagerTest, TheMenuWindowTakesTheKeyboardFocusWhenShown) {
  const std::string window =
      StartMenu("Title=Keyed\r\nCommandButton1.oversound=one.wav\r\nExitButton1.command=Exit\r\n",
                "^Keyed - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  std::string focused;
  EXPECT_TRUE(Eventually([&] {
    focused = RunTool("xdotool", {"getwindowfocus"}).out;
    return focused == window + "\n";
  })) << "the focus is on window "
      << focused << ", not on " << window;
  RunTool("xdotool", {"key", "Tab"});
  std::string trace;
  EXPECT_TRUE(WaitWhileRunning(
      pennon_,
      [&] {
        trace += Trace();
        return trace.find("PlaySound \"one.wav\" 1\n") != std::string::npos;
      },
      10000))
      << trace;
}

}  // namespace
}  // namespace pennon::test
