// What the tests let the pennon program start, seen from outside: executable scripts written into
// a disc, files they leave behind, and a stand-in for the desktop's handler of documents and
// addresses (xdg-open) that records what it was handed.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>

#include "app_qt_support.h"
#include "line_log.h"

namespace pennon::test {

// Writes an executable shell script with `body` after its #! line.
void WriteScript(const std::filesystem::path& file, const std::string& body);

// The text of `file` once a started process has written it (within `timeoutMs`), without its last
// line end; empty when it does not appear.
std::string AwaitFileText(const std::filesystem::path& file, int timeoutMs = 20000);

// While it lives, an `xdg-open` first on PATH that writes each argument of a call as one line.
class StandInOpener {
 public:
  StandInOpener();
  ~StandInOpener();
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // The arguments of the call once it has come, one a line; empty when none came. Forgets them,
  // so that the next call is seen alone.
  std::string AwaitCall() const;
  bool Called() const;

  // The stand-in's log: each argument of each call as one line. Scripts a test starts may
  // write their lines there too.
  const pennon::testing::LineLog& Log() const { return log_; }

 private:
  TempFolder folder_{"pennon-stand-in-opener"};
  pennon::testing::LineLog log_{folder_.path() / "calls.log"};
  QByteArray oldPath_;
};

}  // namespace pennon::test
