// What the tests let the pennon program start, seen from outside: executable scripts written into
// a disc, files they leave behind, and a stand-in for the desktop's handler of documents and
// addresses (xdg-open) that records what it was handed.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "app_qt_support.h"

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
  std::string AwaitCall();
  bool Called() const;

  // Where the stand-in writes; scripts a test starts may write their lines there too.
  std::filesystem::path Log() const { return folder_.path() / "calls.log"; }
  // Waits (up to 20 s) until the log holds `count` lines, so that a line the test causes next
  // comes after them.
  void AwaitLines(std::size_t count) const;
  // The whole log, a line each, once it holds `last`: the line of a call the test made after
  // every other one it looks for, so that what those calls started has written by then.
  std::vector<std::string> AwaitLogThrough(const std::string& last) const;

 private:
  std::vector<std::string> Lines() const;

  TempFolder folder_{"pennon-stand-in-opener"};
  QByteArray oldPath_;
};

}  // namespace pennon::test
