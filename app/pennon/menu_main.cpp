// pennon: the start-up menu on the Qt backend. PENNON_TRACE=1 writes the trace to stderr;
// PENNON_REPORT_FIRST_PAINT=1 writes the menu window's first paint time since the process
// started (and PENNON_EXIT_AFTER_FIRST_PAINT=1 ends the process right after it), and
// PENNON_REPORT_MOVIE_FIRST_FRAME=1 the time from a movie's open to its first frame (and
// PENNON_EXIT_AFTER_MOVIE_FIRST_FRAME=1 ends the process then), for start-up measurements.
// PENNON_RECORD_PREFETCH=FILE writes, at the first paint, the pages of the program folder's files
// that the start touched into FILE (the list a bundle's starter reads ahead) and ends the process.
#include "menu_main.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/version.h"

#include "platform/dispatch.h"
#include "platform/mapped_pages.h"
#include "platform/qt/qt_first_paint.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_platform.h"
#include "platform/start_report.h"
#include "platform/trace/trace.h"
#include "startup/program.h"

namespace {

constexpr const char* kUsage =
    "usage: pennon [MENU.pmf]\n"
    "       pennon /debug PATH/MENU.pmf\n"
    "       pennon --help | --version\n"
    "Shows the menu window that a menu file describes: vudur.pmf, or the file named, from the\n"
    "folder the program is in. /debug takes the path as given and reports each line it does not\n"
    "understand. PENNON_TRACE=1 writes each call to the window system on standard error.\n"
    "Exit status: 0 the menu ended, 1 a run-time error. See pennon(1).\n";

// What follows the first paint's report: with a prefetch list to record (`prefetchList`, or
// nullptr), the list written and the process ended; else the process ended if asked, or nothing.
std::function<void()> AfterFirstPaint(const char* prefetchList, const std::string& programFolder) {
  if (prefetchList != nullptr) {
    return [programFolder, path = std::string(prefetchList)] {
      std::ofstream(path) << pennon::PrefetchListText(pennon::MappedFileRanges(programFolder));
      std::_Exit(0);
    };
  }
  if (pennon::StartSwitchOn("PENNON_EXIT_AFTER_FIRST_PAINT")) return [] { std::_Exit(0); };
  return [] {};
}

}  // namespace

int pennon_menu_main(int argc, char** argv, const char* programFolder) {
  // Answered before the application object exists: no display is needed for them.
  if (pennon::AnswerHelpOrVersion({argv + 1, argv + argc}, "pennon", kUsage, std::cout)) return 0;
  pennon::QtPlatform qt(argc, argv, programFolder != nullptr ? programFolder : "");
  std::unique_ptr<pennon::TracingPlatform> trace;
  if (pennon::StartSwitchOn("PENNON_TRACE")) {
    trace = std::make_unique<pennon::TracingPlatform>(qt.platform(), std::cerr);
  }
  const pennon::Platform platform = trace ? trace->platform() : qt.platform();
  pennon::Program program(platform);
  const char* prefetchList = std::getenv("PENNON_RECORD_PREFETCH");
  if (pennon::StartSwitchOn("PENNON_REPORT_FIRST_PAINT") || prefetchList != nullptr) {
    pennon::Form& menuWindow = program.autoMain().form();
    pennon::ReportFirstPaint(
        [&menuWindow] { return pennon::WidgetForHandle(menuWindow.Handle("")); },
        AfterFirstPaint(prefetchList, platform.runTime.ProgramFolder()));
  }
  if (pennon::StartSwitchOn("PENNON_REPORT_MOVIE_FIRST_FRAME")) {
    qt.mciDevice().ReportFirstFrames(
        [exitAfter = pennon::StartSwitchOn("PENNON_EXIT_AFTER_MOVIE_FIRST_FRAME")](
            std::chrono::milliseconds sinceOpen) {
          std::fprintf(stderr, "movie-first-frame-ms %lld\n",
                       static_cast<long long>(sinceOpen.count()));
          std::fflush(stderr);
          if (exitAfter) std::_Exit(0);
        });
  }
  pennon::Dispatch(platform.runTime, [&] { program.Main(); });
  return qt.Exec();
}
