// The Qt 6 backend: the application object and the platform the core receives on Linux (and
// wherever Qt runs).
//
// What it supports:
// - windows from design tables: labels (plain text, wrapped, transparent), buttons with Enter and
//   Esc, text boxes, rectangles, lines, built-in pictures, picture boxes with handles, timers,
//   menu bars and pop-up menus; twips at the screen's resolution, scale mode 3 in pixels;
// - a Windows-like outer size (frame and menu bar come off the client area), border styles,
//   start positions, window states with Resize, modal windows in nested loops;
// - background pictures (BMP, JPEG, PNG, GIF) drawn at their own size; errors 53 and 481;
// - message boxes with the styles 0, 16, 36, 48, 64 and their answers;
// - the run time: command-line tail, program folder, drive root as a mount point, file input
//   through the path mapper, DoEvents, End and the run-time error box;
// - opening files and addresses: executables started directly, the rest through xdg-open;
// - sounds through QtSound;
// - movies through QtMci: AVI files drawn into picture boxes, with their sound, waited for;
// - both with Qt Multimedia in a module loaded at the first sound or movie (qt_multimedia.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/path_mapper.h"
#include "platform/platform.h"
#include "platform/qt/qt_conf.h"
#include "platform/qt/qt_mci.h"
#include "platform/qt/qt_run_time.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_ui.h"

class QApplication;

namespace pennon {

class QtPlatform {
 public:
  // Creates the application object; `argc` must outlive this object. `programFolder`, unless
  // empty, stands in for the executable's folder, and Qt's own folders are read from its qt.conf
  // (a start through the dynamic loader, whose folder Qt takes for the program's).
  QtPlatform(int& argc, char** argv, const std::string& programFolder);
  // For tests: `arguments` (after the program's name) stand in for the process's own arguments
  // too.
  QtPlatform(int& argc, char** argv, const std::string& programFolder,
             std::vector<std::string> arguments);
  ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  Platform platform() { return Platform{ui_, runTime_, shell_, sound_, mci_}; }
  // The multimedia device itself, for start-up measurements.
  QtMci& mciDevice() { return mci_; }
  // Runs the event loop until the last window closes; the process's exit status.
  int Exec();

 private:
  PathMapper paths_;
  QtRunTime runTime_;  // made first: it keeps the arguments as given, Qt's own options included
  std::optional<QtConfFolders> qtConf_;  // from the program folder given, before Qt starts
  std::unique_ptr<QApplication> application_;
  QtUi ui_;
  QtShell shell_;
  QtSound sound_;
  QtMci mci_;
};

}  // namespace pennon
