// Starts a program for a start-up measurement (scripts/bench-windows): writes the moment just
// before CreateProcessW into PENNON_LAUNCHED_AT (seconds since the epoch, as the program reads it
// back), so that the program's figure covers the process's creation, its loading and all that
// follows. Under Wine the launcher itself is already running when the time is taken: Wine's own
// start (the server, the prefix) is left out, as the system's start is on Windows. Waits for the
// program and exits with its status.
//   pennon-launch.exe PROGRAM.exe [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/win32_first_paint.h"

namespace {

// The rest of this process's command line after its first word, as CreateProcessW takes it.
std::wstring CommandLineTail() {
  const wchar_t* line = GetCommandLineW();
  bool quoted = false;
  for (; *line != L'\0'; ++line) {
    if (*line == L'"') quoted = !quoted;
    if (!quoted && (*line == L' ' || *line == L'\t')) break;
  }
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

}  // namespace

int main() {
  std::wstring command = CommandLineTail();
  if (command.empty()) {
    std::fputs("usage: pennon-launch.exe PROGRAM.exe [ARGUMENT...]\n", stderr);
    return 2;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // On the clock that the program reads.
  const double launchedAt = pennon::UnixEpochMilliseconds() / 1000.0;
  char seconds[64];
  std::snprintf(seconds, sizeof seconds, "%.6f", launchedAt);
  SetEnvironmentVariableA("PENNON_LAUNCHED_AT", seconds);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "pennon-launch.exe: cannot start the program (error %lu)\n",
                 GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
