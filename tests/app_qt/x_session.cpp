/*
 * Watches and drives windows and sound streams by running command-line tools and reading their
 * output. RunTool does the xdotool runs, and WaitWhileRunning is the polling loop that
 * WaitForWindow repeats its searches in. A window travels between these functions as the id text
 * that xdotool printed. Only HoldDisplay talks to the X server directly, through one connection
 * kept in a static.
 */
#include "x_session.h"

#include <xcb/xcb.h>

#include <QThread>
#include <chrono>
#include <cstdlib>
#include <sstream>

namespace pennon::test {
namespace {

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplay() {
  if (Set("DISPLAY")) return {};
  return "DISPLAY is not set: these tests need an X server (scripts/test starts Xvfb; by hand: "
         "xvfb-run -a -s \"-screen 0 1280x1024x24\" ...)";
}

std::string MissingSoundServer() {
  if (Set("PULSE_SERVER")) return {};
  return "PULSE_SERVER is not set: these tests need a private PulseAudio server (run them under "
         "scripts/with-pulseaudio, as scripts/test does)";
}

std::string HoldDisplay() {
  struct Connection {
    xcb_connection_t* handle = nullptr;
    ~Connection() { xcb_disconnect(handle); }
  };
  static Connection held;
  // Runs once, on the first call: later calls get the same answer, a failure included, without
  // connecting again.
  static const std::string failure = []() -> std::string {
    // A refused connection means the server is in a reset that the previous test program's
    // last client started; it takes connections again within moments.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      held.handle = xcb_connect(nullptr, nullptr);
      if (xcb_connection_has_error(held.handle) == 0) return {};
      // xcb_connect returns an object even when it fails, and that must be released before the
      // next try.
      xcb_disconnect(held.handle);
      held.handle = nullptr;
      if (std::chrono::steady_clock::now() >= deadline) {
        return "cannot connect to the X display that DISPLAY names";
      }
      QThread::msleep(20);
    }
  }();
  return failure;
}

ToolResult RunTool(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(program, arguments);
  // A tool that overruns is killed and waited for, so that no QProcess is destroyed while running;
  // the caller gets status -1 and no output.
  if (!tool.waitForStarted(timeoutMs) || !tool.waitForFinished(timeoutMs)) {
    tool.kill();
    tool.waitForFinished(5000);
    return {};
  }
  // After a crash the exit code means nothing, so -1 stands for that too.
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          tool.readAllStandardOutput().toStdString()};
}

bool WaitWhileRunning(QProcess& process, const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The process is checked before `done`: once it has ended the answer is false, even if the
  // condition has come true meanwhile.
  while (std::chrono::steady_clock::now() < deadline && process.state() == QProcess::Running) {
    if (done()) return true;
    // Waiting on the process (not sleeping) lets it see the program end and drains its stderr.
    process.waitForFinished(100);
  }
  return false;
}

std::string WaitForWindow(QProcess& process, const std::string& title, int timeoutMs) {
  const QString name = QString::fromStdString(title);
  std::string window;
  WaitWhileRunning(
      process,
      [&] {
        // With --all a window must match both the process id and the title; xdotool's default is
        // that either is enough.
        const ToolResult found =
            RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(process.processId()), "--name", name});
        if (found.status == 0 && !found.out.empty()) {
          // xdotool prints one id a line; the first is taken without its line end.
          window = found.out.substr(0, found.out.find('\n'));
          return true;
        }
        // A window whose owner property is not set yet is found by its title alone: the test's
        // display is private, so no other program's window carries it.
        const ToolResult byName = RunTool("xdotool", {"search", "--onlyvisible", "--name", name});
        if (byName.status == 0 && !byName.out.empty()) {
          window = byName.out.substr(0, byName.out.find('\n'));
          return true;
        }
        return false;
      },
      timeoutMs);
  return window;
}

bool PressReturnUntilEnded(QProcess& process, const std::string& window) {
  const QString id = QString::fromStdString(window);
  for (int attempt = 0; attempt < 10; ++attempt) {
    // The focus is set again before each key, in case it has moved. Ten attempts of 3 s wait about
    // 30 s in all, besides the tool runs.
    RunTool("xdotool", {"windowfocus", id});
    RunTool("xdotool", {"key", "Return"});
    if (process.waitForFinished(3000)) return true;
  }
  return false;
}

void ClickAt(const std::string& window, int x, int y) {
  RunTool("xdotool", {"mousemove", "--window", QString::fromStdString(window), QString::number(x),
                      QString::number(y), "click", "1"});
}

std::vector<qint64> StreamOwners() {
  QProcess pactl;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Keeps pactl's output untranslated, whatever the user's language, for the text search below.
  environment.insert("LC_ALL", "C");
  pactl.setProcessEnvironment(environment);
  pactl.start("pactl", {"list", "sink-inputs"});
  std::vector<qint64> owners;
  if (!pactl.waitForFinished(30000)) return owners;
  std::istringstream lines(pactl.readAllStandardOutput().toStdString());
  const std::string key = "application.process.id = \"";
  for (std::string line; std::getline(lines, line);) {
    if (const auto at = line.find(key); at != std::string::npos) {
      // atoll stops at the closing quote: `application.process.id = "4321"` gives 4321. A process
      // with two streams is listed twice.
      owners.push_back(std::atoll(line.c_str() + at + key.size()));
    }
  }
  return owners;
}

}  // namespace pennon::test
