/*
 * Draws the menu tree to PNG files by running the program afresh for each opened file and clicking
 * through to it. RenderPictures prepares the folder and the toolkit, then calls one MenuRenderer
 * for file after file, so that picture names stay distinct over the whole tree. Modal windows are
 * saved through the callback given to RenderUi while their Show still runs; the menu window is
 * grabbed directly after the last click. A failed picture is reported and the drawing goes on.
 */
#include "render.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <set>

#include "mainwindow/auto_main_design.h"
#include "platform/dispatch.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_run_time.h"
#include "platform/qt/qt_ui.h"
#include "program_run.h"
#include "qt_session.h"
#include "render_platform.h"
#include "startup/program.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

class MenuRenderer {
 public:
  MenuRenderer(const TreeReport& tree, const std::string& dir, std::ostream& err)
      : tree_(tree), dir_(dir), err_(err) {}

  // Draws the windows of tree file `index`; false when a picture could not be written.
  bool Render(std::size_t index) {
    std::size_t firstIndex = index;
    const std::vector<int> path = ButtonsTo(tree_, index, firstIndex);
    const TreeFile& first = tree_.files[firstIndex];
    const std::string name = NameFor(tree_.files[index]);
    // Relative names are found from the menu's folder, as when the disc's autorun starts pennon.
    PathMapper paths;
    paths.SetCurrentDirectory(first.programFolder);
    QtRunTime qtRunTime({fs::path(first.path).filename().string()}, paths, first.programFolder);
    RenderRunTime runTime(qtRunTime, first.root, err_, "--render: ");
    runTime.SetUserLanguages(tree_.files[index].languages);
    runTime.SetSystem(tree_.system);
    QtUi qtUi(runTime, paths);
    // The modal windows of the file's own load and of the about box's opening; those of the
    // loads on the way to it are closed unseen.
    bool arrived = path.empty();
    // The callback reads `arrived` by reference, so a change made between clicks takes effect for
    // the windows that the next click opens.
    RenderUi ui(qtUi, [&](const std::string& formName, QWidget& window) {
      if (!arrived) return;
      if (formName == "Splash") Save(window, name + "-splash.png");
      if (formName == "frmAboutCD") Save(window, name + "-about-cd.png");
    });
    SilentDevices silent;
    Program program(Platform{ui, runTime, silent, silent, silent});
    Dispatch(runTime, [&] { program.Main(); });
    for (std::size_t step = 0; step < path.size(); ++step) {
      // Set before the click, since the file's splash appears during it. With the path {5, 3} it
      // is false while button 5 runs and true while button 3 runs.
      arrived = step + 1 == path.size();
      const int button = path[step];
      Dispatch(runTime, [&] { program.autoMain().Click(ButtonLabel(button)); });
    }
    // Lets events still waiting, such as layout and painting, be handled before the window is
    // grabbed.
    QApplication::processEvents();
    Form& menuWindow = program.autoMain().form();
    if (QWidget* window = WidgetForHandle(menuWindow.Handle(""))) {
      Save(*window, name + ".png");
    } else {
      err_ << "pennon-check: --render: the menu window of " << tree_.files[index].display
           << " was not shown\n";
      written_ = false;
    }
    // This Show returns without a person: RenderUi passes the window to the callback above, which
    // saves it, and then unloads it. `arrived` is true by now on every path.
    Dispatch(runTime, [&] { program.aboutCD().form().Show(ShowMode::Modal, &menuWindow); });
    // The flag is not set back between files, so after one failure the later calls return false
    // too.
    return written_;
  }

 private:
  // The file's name without its extension; a number added where two files share it.
  std::string NameFor(const TreeFile& file) {
    std::string stem = fs::path(file.display).stem().string();
    std::string name = stem;
    // Insertion fails while a name is taken, so three files with the stem "menu" become menu,
    // menu-2 and menu-3. Each call claims a name, so it is made once for a file.
    for (int n = 2; !names_.insert(name).second; ++n) name = stem + "-" + std::to_string(n);
    return name;
  }

  void Save(QWidget& window, const std::string& file) {
    const fs::path path = fs::path(dir_) / file;
    if (!window.grab().toImage().save(QString::fromStdString(path.string()), "PNG")) {
      err_ << "pennon-check: --render: cannot write " << path.string() << '\n';
      written_ = false;
    }
  }

  const TreeReport& tree_;
  std::string dir_;
  std::ostream& err_;
  std::set<std::string> names_;
  bool written_ = true;
};

}  // namespace

bool RenderPictures(const TreeReport& tree, const std::string& dir, std::ostream& err) {
  if (tree.files.empty() || !tree.files.front().opened) {
    err << "pennon-check: --render: the menu file cannot be read, nothing is drawn\n";
    return false;
  }
  std::error_code ec;
  // A folder that already exists is no error here.
  fs::create_directories(dir, ec);
  if (ec) {
    err << "pennon-check: --render: cannot make the folder " << dir << ": " << ec.message() << '\n';
    return false;
  }
  // Must come before any window is made, as Qt widgets need the application object.
  StartToolkit(false);
  MenuRenderer renderer(tree, dir, err);
  bool written = true;
  for (std::size_t i = 0; i < tree.files.size(); ++i) {
    // Render stands left of the && so that it runs even after an earlier failure; the other way
    // round, the first failure would leave the remaining files undrawn. Files that could not be
    // opened are passed over without changing the result.
    if (tree.files[i].opened) written = renderer.Render(i) && written;
  }
  return written;
}

}  // namespace pennon
