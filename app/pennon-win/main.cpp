// pennon.exe: the start-up menu on the native Windows backend. PENNON_TRACE=1 writes the trace
// to the standard error handle, where there is one (under Wine, or with a redirection);
// PENNON_USAGE_REPORT lets a test ask for the program's objects and memory (win32_usage.h);
// PENNON_REPORT_FIRST_PAINT=1 writes the menu window's first paint time since the process started
// (and PENNON_EXIT_AFTER_FIRST_PAINT=1 ends the process right after it), for start-up
// measurements (scripts/bench-windows).
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/version.h"
#include "platform/dispatch.h"
#include "platform/start_report.h"
#include "platform/trace/trace.h"
#include "platform/win32/win32_first_paint.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_system_dlls.h"
#include "platform/win32/win32_text.h"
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

constexpr const char* kUsage =
    "usage: pennon.exe [MENU.pmf]\n"
    "       pennon.exe /debug PATH\\MENU.pmf\n"
    "       pennon.exe --help | --version\n"
    "Shows the menu window that a menu file describes: vudur.pmf, or the file named, from the\n"
    "folder the program is in. /debug takes the path as given and reports each line it does not\n"
    "understand.\n";

// Whether an argument could be --help, -h or --version: every word after the program's name is
// made of the characters that follow it (as CommandLineToArgvW ends the name), so without a '-'
// there no word is one. The shell's DLL, which splits the line, then need not load at the start.
bool MayAskForHelpOrVersion(std::wstring_view line) {
  size_t end = 0;
  if (!line.empty() && line[0] == L'"') {
    end = line.find(L'"', 1);
  } else {
    end = line.find_first_of(L" \t");
  }
  return end != std::wstring_view::npos && line.find(L'-', end) != std::wstring_view::npos;
}

// Answers --help and --version: on standard output where there is one (a redirection), else in
// a message box, as a program without a console does.
bool AnsweredHelpOrVersion() {
  if (!MayAskForHelpOrVersion(GetCommandLineW())) return false;
  int count = 0;
  LPWSTR* words = pennon::Shell32Calls().CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(pennon::Utf8(words[i]));
  LocalFree(words);
  // Without a stream: the stream library would double the size of the program.
  const std::optional<std::string> answer = pennon::HelpOrVersion(args, "pennon", kUsage);
  if (!answer) return false;
  const std::string& text = *answer;
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  if (out == nullptr || out == INVALID_HANDLE_VALUE ||
      !WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
    MessageBoxW(nullptr, pennon::Wide(text).c_str(), L"Pennon", MB_OK | MB_ICONINFORMATION);
  }
  return true;
}

}  // namespace

int main() {
  if (AnsweredHelpOrVersion()) return 0;
  pennon::Win32Platform win32;
  pennon::StartUsageReports();
  std::unique_ptr<pennon::TracingPlatform> trace;
  if (pennon::StartSwitchOn("PENNON_TRACE")) {
    trace = std::make_unique<pennon::TracingPlatform>(win32.platform(), WriteTraceLine);
  }
  const pennon::Platform platform = trace ? trace->platform() : win32.platform();
  pennon::Program program(platform);
  std::optional<pennon::FirstPaintReport> firstPaint;
  if (pennon::StartSwitchOn("PENNON_REPORT_FIRST_PAINT")) {
    pennon::Form& menuWindow = program.autoMain().form();
    firstPaint.emplace(
        [&menuWindow] {
          return reinterpret_cast<HWND>(static_cast<std::intptr_t>(menuWindow.Handle("")));
        },
        pennon::StartSwitchOn("PENNON_EXIT_AFTER_FIRST_PAINT"));
    win32.ui().ObservePaints([&firstPaint](HWND window) { firstPaint->Painted(window); });
  }
  pennon::Dispatch(platform.runTime, [&] { program.Main(); });
  return win32.Exec();
}
