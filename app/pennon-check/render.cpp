#include "render.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/dispatch.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_run_time.h"
#include "platform/qt/qt_ui.h"
#include "render_platform.h"
#include "startup/program.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform's notes (it cannot raise a window, has no runtime folder) mean nothing
// to an author; failures still reach the terminal.
void DropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (qtDefaultHandler != nullptr) {
    qtDefaultHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

bool RenderPictures(const TreeReport& tree, const std::string& dir, std::ostream& err) {
  if (tree.files.empty() || !tree.files.front().opened) {
    err << "pennon-check: --render: the menu file cannot be read, nothing is drawn\n";
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    err << "pennon-check: --render: cannot make the folder " << dir << ": " << ec.message() << '\n';
    return false;
  }
  const TreeFile& menu = tree.files.front();

  // No display is needed, and none is used when there is one.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qtDefaultHandler = qInstallMessageHandler(DropQtNotes);
  int argc = 1;
  char name[] = "pennon-check";
  char* argv[] = {name, nullptr};
  // The application object as pennon sets it up; the windows and the run time are made here, so
  // that the windows' own events end in the stand-in run time too.
  QtPlatform application(argc, argv, menu.programFolder, {});
  // Relative names are found from the menu's folder, as when the disc's autorun starts pennon.
  PathMapper paths;
  paths.SetCurrentDirectory(menu.programFolder);
  QtRunTime qtRunTime({fs::path(menu.path).filename().string()}, paths, menu.programFolder);
  RenderRunTime runTime(qtRunTime, menu.root, err);
  QtUi qtUi(runTime, paths);

  bool written = true;
  auto save = [&](QWidget& window, const char* file) {
    const fs::path path = fs::path(dir) / file;
    if (!window.grab().toImage().save(QString::fromStdString(path.string()), "PNG")) {
      err << "pennon-check: --render: cannot write " << path.string() << '\n';
      written = false;
    }
  };
  // The modal windows of a start-up and of the about box's opening, by their form names.
  const std::map<std::string, const char*> modalPictures = {{"Splash", kSplashPicture},
                                                            {"frmAboutCD", kAboutDiscPicture}};
  RenderUi ui(qtUi, [&](const std::string& formName, QWidget& window) {
    if (const auto picture = modalPictures.find(formName); picture != modalPictures.end()) {
      save(window, picture->second);
    }
  });
  SilentDevices silent;
  Program program(Platform{ui, runTime, silent, silent, silent});

  Dispatch(runTime, [&] { program.Main(); });
  QApplication::processEvents();
  Form& menuWindow = program.autoMain().form();
  if (QWidget* window = WidgetForHandle(menuWindow.Handle(""))) {
    save(*window, kMenuPicture);
  } else {
    err << "pennon-check: --render: the menu window was not shown\n";
    written = false;
  }
  Dispatch(runTime, [&] { program.aboutCD().form().Show(ShowMode::Modal, &menuWindow); });
  return written;
}

}  // namespace pennon
