// pennon.exe: the start-up menu on the native Windows backend. PENNON_TRACE=1 writes the trace
// to the standard error handle, where there is one (under Wine, or with a redirection);
// PENNON_USAGE_REPORT lets a test ask for the program's objects and memory (win32_usage.h).
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/dispatch.h"
#include "platform/trace.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_usage.h"
#include "startup/program.h"

namespace {

// Straight to the handle, unbuffered: every line is out before the call it names takes effect.
void WriteTraceLine(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

}  // namespace

int main() {
  pennon::Win32Platform win32;
  pennon::StartUsageReports();
  const char* traceSetting = std::getenv("PENNON_TRACE");
  std::unique_ptr<pennon::TracingPlatform> trace;
  if (traceSetting && std::strcmp(traceSetting, "1") == 0) {
    trace = std::make_unique<pennon::TracingPlatform>(win32.platform(), WriteTraceLine);
  }
  const pennon::Platform platform = trace ? trace->platform() : win32.platform();
  pennon::Program program(platform);
  pennon::Dispatch(platform.runTime, [&] { program.Main(); });
  return win32.Exec();
}
