// Drives the fake backend from a script of user actions, one command a line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/fake/fake_platform.h"

namespace pennon {

// The script ran out while a modal window was still open.
struct ScriptEnded {};

// Commands: move, down, up, click, press, dblclick, menu, key, timer, answer, choose, refuse, get
// (see pennon-sim's manual page). `get` prints "Form.Control.Prop = value" to `out`; `refuse VERB
// CODE` makes the next multimedia command of that verb answer CODE.
class FakeScript {
 public:
  FakeScript(FakePlatform& fake, std::istream& in, std::ostream& out);
  FakeScript(const FakeScript&) = delete;
  FakeScript& operator=(const FakeScript&) = delete;
  ~FakeScript();

  // Runs every remaining line.
  void RunToEnd();

 private:
  void RunUntil(const std::function<bool()>& done);
  bool NextCommand(std::string& line);
  void Execute(const std::string& line);

  FakePlatform& fake_;
  std::istream& in_;
  std::ostream& out_;
  int lineNumber_ = 0;
};

}  // namespace pennon
