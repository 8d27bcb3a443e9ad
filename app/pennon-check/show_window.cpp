/*
 * Puts one menu file's window on a real screen. The window's run time and user interface are Qt
 * objects wrapped in checking layers, and the program gets a silent object for each of its three
 * device slots. Control runs from start-up through the requested button clicks to the Qt event
 * loop, whose result becomes the exit status.
 */
#include "show_window.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "mainwindow/auto_main_design.h"
#include "platform/dispatch.h"
#include "platform/qt/qt_run_time.h"
#include "platform/qt/qt_ui.h"
#include "qt_session.h"
#include "render_platform.h"
#include "startup/program.h"

namespace pennon {
namespace fs = std::filesystem;

bool ScreenReachable(std::ostream& err) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  err << "pennon-check: --show and --preview need a display (DISPLAY or WAYLAND_DISPLAY)\n";
  return false;
}

int ShowMenuWindow(const ShowRequest& request) {
  if (!ScreenReachable(std::cerr)) return 2;
  std::error_code ec;
  const fs::path absolute = fs::absolute(request.menuFile, ec);
  const std::string folder = absolute.parent_path().string();
  StartToolkit(true);
  PathMapper paths;
  paths.SetCurrentDirectory(folder);
  QtRunTime qtRunTime({absolute.filename().string()}, paths, folder);
  std::string driveRoot = request.root;
  // RenderRunTime is given a root with a trailing slash, so "/media/disc" becomes "/media/disc/".
  if (!driveRoot.ends_with("/")) driveRoot += "/";
  RenderRunTime runTime(qtRunTime, driveRoot, std::cerr, "", true);
  if (request.languages) runTime.SetUserLanguages(*request.languages);
  QtUi qtUi(runTime, paths);
  RenderUi ui(qtUi, [](const std::string&, QWidget&) {});
  SilentDevices silent;
  Program program(Platform{ui, runTime, silent, silent, silent});
  Dispatch(runTime, [&] { program.Main(); });
  for (const int button : request.buttons) {
    Dispatch(runTime, [&] { program.autoMain().Click(ButtonLabel(button)); });
  }
  // This has to follow the last requested click, because from here on boxes wait for the author.
  ui.Release();
  return QApplication::exec();
}

}  // namespace pennon
