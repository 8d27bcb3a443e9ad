// The X display and the sound server of the tests, seen from outside as a person meets them:
// windows found by their process and title, keys pressed and clicks made through the X server
// (xdotool), and the streams that play on the sound server (pactl).
#pragma once

#include <QProcess>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace pennon::test {

// Why the tests cannot reach an X display or a sound server; empty when they can.
std::string MissingDisplay();
std::string MissingSoundServer();

// Holds a connection to the X display from the first call until this process ends; empty once it
// holds, otherwise why it cannot. An X server started without -noreset (as xvfb-run and
// scripts/test start Xvfb) resets whenever its last client leaves and refuses connections while
// it does. Between two programs under test only short-lived xdotool runs are connected, so
// without a client that stays the program could start during a reset, fail to open the display
// and end before showing any window.
std::string HoldDisplay();

struct ToolResult {
  int status = -1;  // -1: did not start or did not finish in time
  std::string out;
};

// Runs a tool to its end (at most `timeoutMs`) and gives its status and standard output.
ToolResult RunTool(const QString& program, const QStringList& arguments, int timeoutMs = 30000);

// Checks `done` again until it holds (true) or `timeoutMs` has passed or `process` has ended
// (false), waiting on the process in between.
bool WaitWhileRunning(QProcess& process, const std::function<bool()>& done, int timeoutMs);

// The first mapped window of `process` whose title matches the regular expression `title`, once
// it appears (within `timeoutMs`); empty when it does not or the process ends first (noticed as
// soon as it happens, and its standard error is kept for reading).
std::string WaitForWindow(QProcess& process, const std::string& title, int timeoutMs = 60000);

// Gives `window` the keyboard focus and presses Return, again until `process` has ended (a key
// may come before the window takes input); whether it ended.
bool PressReturnUntilEnded(QProcess& process, const std::string& window);

// Moves the pointer to a point of `window` (its own pixels) and clicks the left button there.
void ClickAt(const std::string& window, int x, int y);

// The process ids of the streams that play on the sound server now.
std::vector<qint64> StreamOwners();

}  // namespace pennon::test
