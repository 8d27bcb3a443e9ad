// What the two window tools of the tests of the real pennon.exe share: their output, and the wait
// for a window of another process.
#pragma once

#include <windows.h>

#include <string>

namespace pennon::test {

// One line on standard output, written as it is (no code page conversion).
inline void PrintLine(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

// Calls `attempt` every 50 ms for `seconds` until it returns true: the tool's exit status then
// (0), or 1 after saying that no window titled `title` came.
template <typename Attempt>
int Poll(int seconds, const std::string& title, Attempt attempt) {
  for (int waited = 0; waited < seconds * 20; ++waited, Sleep(50)) {
    if (attempt()) return 0;
  }
  PrintLine("No window titled " + title);
  return 1;
}

}  // namespace pennon::test
