// pennon-exe-soak: a long run of the real pennon.exe (under Wine, scripts/test-windows and
// tests/win32/exe_soak.sh): the pointer moved over the buttons and the background of the soak
// disc's menu window, buttons clicked, their message boxes answered and the menu reloaded. The
// program's GDI and USER objects and memory are asked for (PENNON_USAGE_REPORT) after a warm-up
// round and at the end; the run fails when they grew beyond the bounds.
//   pennon-exe-soak PENNON.EXE [--moves N] [--clicks N] [--objects N] [--bound-mib N]
// The disc is written to a fresh folder with a copy of PENNON.EXE. The program's standard error
// is this one's (its trace, with PENNON_TRACE=1). Exits 0, 1 when a bound was passed or the
// program failed, 2 on a wrong argument.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "mainwindow/auto_main_design.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_usage.h"
#include "soak_disc.h"
#include "window_tool.h"

namespace {

using pennon::test::kSoakButtons;
using pennon::test::kSoakReloadButton;
using pennon::test::PrintLine;

constexpr DWORD kWaitMs = 20000;
constexpr double kTwipsPerInch = 1440.0;

struct Plan {
  long moves = 20000;
  long clicks = 200;
  long objects = 16;     // GDI objects, and USER objects of each kind, that may be added
  double boundMiB = 16;  // growth of the working set
};

// The usage line's fields by name.
std::map<std::string, long long> Fields(const std::string& line) {
  std::map<std::string, long long> fields;
  std::istringstream words(line);
  std::string word;
  while (words >> word) {
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos)
      fields[word.substr(0, equals)] = std::stoll(word.substr(equals + 1));
  }
  return fields;
}

// The program under the soak: its process, its menu window and the report file.
class Program {
 public:
  Program(const std::filesystem::path& exe, const std::filesystem::path& report) : report_(report) {
    SetEnvironmentVariableW(L"PENNON_USAGE_REPORT", report.wstring().c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    if (!CreateProcessW(exe.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                        nullptr, exe.parent_path().wstring().c_str(), &startup, &process_)) {
      throw std::runtime_error("cannot start " + exe.string());
    }
    CloseHandle(process_.hThread);
    FindWindow();
  }
  ~Program() {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process_.hProcess, 3);
    CloseHandle(process_.hProcess);
  }

  HWND window() const { return window_; }

  // Waits until the program has handled what was sent before. A reload makes the window anew,
  // and may destroy the old one while it is being asked: then the new one is asked.
  void Settle() {
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!IsWindow(window_)) FindWindow();
      DWORD_PTR result = 0;
      if (SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result)) return;
      if (IsWindow(window_)) break;
    }
    throw std::runtime_error(
        std::string("the menu window does not answer; the program ") +
        (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT ? "runs" : "has ended"));
  }

  // The menu window after a load: visible, captioned by the soak disc's title.
  void FindWindow() {
    window_ = nullptr;
    for (DWORD waited = 0; waited < kWaitMs && window_ == nullptr; waited += 20, Sleep(20)) {
      EnumWindows(KeepMenuWindow, reinterpret_cast<LPARAM>(this));
      if (WaitForSingleObject(process_.hProcess, 0) != WAIT_TIMEOUT) {
        throw std::runtime_error("the program ended");
      }
    }
    if (window_ == nullptr) throw std::runtime_error("no menu window");
  }

  // A message box of the program answered with OK; false when none came.
  bool AnswerBox() {
    for (DWORD waited = 0; waited < kWaitMs; waited += 5, Sleep(5)) {
      box_ = nullptr;
      EnumWindows(KeepBox, reinterpret_cast<LPARAM>(this));
      if (box_ != nullptr) {
        PostMessageW(box_, WM_COMMAND, IDOK, 0);
        for (DWORD gone = 0; gone < kWaitMs && IsWindow(box_); gone += 5) Sleep(5);
        return !IsWindow(box_);
      }
    }
    return false;
  }

  // Waits until a reload has destroyed the window the click went to and made the new one. The
  // old window may still answer from inside the load, so an answer alone is not enough: what is
  // sent to it before it goes would be lost.
  void AwaitReload() {
    const HWND old = window_;
    for (DWORD waited = 0; waited < kWaitMs && IsWindow(old); waited += 5) Sleep(5);
    if (IsWindow(old)) throw std::runtime_error("the reload kept the old menu window");
    FindWindow();
  }

  // The usage line the program appends on request. The request goes to the program's thread,
  // where it is seen whichever window or box is up, rather than to a window that may be on its
  // way out.
  std::string Usage() {
    Settle();
    const std::size_t lines = ReportLines().size();
    PostThreadMessageW(GetWindowThreadProcessId(window_, nullptr),
                       RegisterWindowMessageW(pennon::kUsageReportMessage), 0, 0);
    for (DWORD waited = 0; waited < kWaitMs; waited += 20, Sleep(20)) {
      const auto all = ReportLines();
      if (all.size() > lines) return all.back();
    }
    throw std::runtime_error("no usage report");
  }

 private:
  std::vector<std::string> ReportLines() const {
    std::vector<std::string> lines;
    std::ifstream in(report_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  bool Ours(HWND window) const {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == process_.dwProcessId && IsWindowVisible(window);
  }

  static std::wstring ClassOf(HWND window) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    return name;
  }

  static BOOL CALLBACK KeepMenuWindow(HWND window, LPARAM self) {
    auto* program = reinterpret_cast<Program*>(self);
    wchar_t caption[64];
    GetWindowTextW(window, caption, 64);
    if (!program->Ours(window) || ClassOf(window) == L"#32770" ||
        std::wstring(caption).rfind(L"Soak", 0) != 0) {
      return TRUE;
    }
    program->window_ = window;
    return FALSE;
  }

  static BOOL CALLBACK KeepBox(HWND window, LPARAM self) {
    auto* program = reinterpret_cast<Program*>(self);
    if (!program->Ours(window) || ClassOf(window) != L"#32770") return TRUE;
    program->box_ = window;
    return FALSE;
  }

  std::filesystem::path report_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HWND box_ = nullptr;
};

// The pointer on the menu window: the buttons where the window's design puts them.
class Pointer {
 public:
  explicit Pointer(Program& program) : program_(program), design_(pennon::AutoMainDesign()) {}

  // Onto a point of the background below the buttons, `shift` pixels to the right.
  void ToBackground(int shift) {
    RECT client;
    GetClientRect(program_.window(), &client);
    MoveTo(POINT{5 + shift % 40, client.bottom - 5});
  }
  // Onto the button, `shift` pixels right and down of its centre.
  void ToButton(int n, int shift) {
    POINT centre = Centre(n);
    MoveTo(POINT{centre.x + shift, centre.y + shift});
  }
  void Click(int n) {
    const POINT centre = Centre(n);
    MoveTo(centre);
    const LPARAM at = MAKELPARAM(centre.x, centre.y);
    SendNotifyMessageW(program_.window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendNotifyMessageW(program_.window(), WM_LBUTTONUP, 0, at);
  }

 private:
  void MoveTo(POINT point) {
    POINT onScreen = point;
    ClientToScreen(program_.window(), &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);  // as a person's pointer would be
    DWORD_PTR result = 0;
    SendMessageTimeoutW(program_.window(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y),
                        SMTO_NORMAL, kWaitMs, &result);
  }

  POINT Centre(int n) const {
    const std::string name = pennon::ButtonLabel(n);
    HDC dc = GetDC(program_.window());
    const double pixelsPerTwip = GetDeviceCaps(dc, LOGPIXELSX) / kTwipsPerInch;
    ReleaseDC(program_.window(), dc);
    for (const pennon::ControlDesign& control : design_.controls) {
      if (control.name != name) continue;
      return POINT{static_cast<LONG>((control.left + control.width / 2) * pixelsPerTwip),
                   static_cast<LONG>((control.top + control.height / 2) * pixelsPerTwip)};
    }
    throw std::logic_error("no " + name + " in the design");
  }

  Program& program_;
  pennon::FormDesign design_;
};

struct Counts {
  long moves = 0, clicks = 0, visits = 0, boxes = 0, reloads = 0;
};

bool ReadPlan(int argc, char** argv, Plan& plan) {
  for (int i = 2; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (hasValue && std::strcmp(argv[i], "--moves") == 0) {
      plan.moves = std::atol(argv[++i]);
    } else if (hasValue && std::strcmp(argv[i], "--clicks") == 0) {
      plan.clicks = std::atol(argv[++i]);
    } else if (hasValue && std::strcmp(argv[i], "--objects") == 0) {
      plan.objects = std::atol(argv[++i]);
    } else if (hasValue && std::strcmp(argv[i], "--bound-mib") == 0) {
      plan.boundMiB = std::atof(argv[++i]);
    } else {
      return false;
    }
  }
  return plan.moves >= 0 && plan.clicks >= 0 && plan.clicks <= plan.moves / 3;
}

// Whether every count of `end` lies within the bounds of `start`; says which do not.
bool WithinBounds(const std::string& start, const std::string& end, const Plan& plan) {
  const auto before = Fields(start), after = Fields(end);
  bool within = true;
  for (const char* name : {"gdi", "user", "gdi-probed", "windows", "menus", "icons"}) {
    if (after.at(name) - before.at(name) > plan.objects) {
      PrintLine(std::string("FAILED: ") + name + " grew by " +
                std::to_string(after.at(name) - before.at(name)));
      within = false;
    }
  }
  const double grownMiB = (after.at("working-set") - before.at("working-set")) / 1024.0;
  PrintLine("working set grew by " + std::to_string(grownMiB) + " MiB (bound " +
            std::to_string(plan.boundMiB) + " MiB)");
  if (grownMiB > plan.boundMiB) {
    PrintLine("FAILED: the working set grew beyond the bound");
    within = false;
  }
  return within;
}

int Soak(const std::filesystem::path& exe, const Plan& plan) {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  const std::filesystem::path folder =
      std::filesystem::path(base) / ("pennon-exe-soak." + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  pennon::test::WriteSoakDisc(folder);
  std::filesystem::copy_file(exe, folder / "pennon.exe",
                             std::filesystem::copy_options::overwrite_existing);
  Program program(folder / "pennon.exe", folder / "usage.txt");
  Pointer pointer(program);
  Counts counts;
  auto visit = [&](int n, long step) {
    pointer.ToBackground(static_cast<int>(step % 40));
    pointer.ToButton(n, 0);
    pointer.ToButton(n, static_cast<int>(step % 5) - 2);
    counts.moves += 3;
    ++counts.visits;
  };
  auto click = [&](int n) {
    pointer.Click(n);
    ++counts.clicks;
    if (n == kSoakReloadButton) {
      program.AwaitReload();
      ++counts.reloads;
    } else if (program.AnswerBox()) {
      ++counts.boxes;
    }
    program.Settle();
  };

  // Warm-up: every button visited and clicked once, so that every path has run before measuring.
  for (int n = 1; n <= kSoakButtons; ++n) {
    visit(n, n);
    click(n);
  }
  counts = {};
  const std::string start = program.Usage();
  PrintLine("start   " + start);
  const ULONGLONG began = GetTickCount64();
  for (long step = 0; counts.moves + 3 <= plan.moves; ++step) {
    const int n = static_cast<int>(step % kSoakButtons) + 1;
    visit(n, step);
    // The clicks spread evenly over the visits.
    if (counts.clicks * (plan.moves / 3) < (step + 1) * plan.clicks) click(n);
    if ((step + 1) % 5000 == 0) PrintLine("running " + program.Usage());
  }
  const std::string end = program.Usage();
  PrintLine("end     " + end);
  PrintLine("moves " + std::to_string(counts.moves) + ", visits " + std::to_string(counts.visits) +
            ", clicks " + std::to_string(counts.clicks) + ", message boxes answered " +
            std::to_string(counts.boxes) + ", reloads " + std::to_string(counts.reloads) + " in " +
            std::to_string((GetTickCount64() - began) / 1000) + " s");
  const bool within = WithinBounds(start, end, plan);
  const long expectedBoxes = counts.clicks - counts.reloads;
  if (counts.boxes != expectedBoxes) {
    PrintLine("FAILED: " + std::to_string(expectedBoxes) + " message boxes expected");
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return within && counts.boxes == expectedBoxes ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Plan plan;
  if (argc < 2 || !ReadPlan(argc, argv, plan)) {
    std::fprintf(stderr,
                 "usage: pennon-exe-soak PENNON.EXE [--moves N] [--clicks N] [--objects N] "
                 "[--bound-mib N]\n(at most one click for every three moves)\n");
    return 2;
  }
  try {
    return Soak(std::filesystem::path(pennon::Wide(argv[1])), plan);
  } catch (const std::exception& error) {
    PrintLine(std::string("FAILED: ") + error.what());
    return 1;
  }
}
