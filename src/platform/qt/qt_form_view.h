// A window of the program as a Qt top-level widget, built from its model at each load.
//
// Supports: the window with a Windows-like frame and a menu bar that shows while a menu is
// visible; labels, push buttons, text boxes, shapes, lines, built-in images, picture boxes with
// handles, timers; pop-up menus; pictures; the keyboard's keys (to the model's rules); window
// states; the modal loop.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_model.h"
#include "platform/form_view.h"
#include "platform/path_mapper.h"

class QAction;
class QEventLoop;
class QMenu;
class QMenuBar;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QWidget;

namespace pennon {

class PictureSurface;

// The widgets exist only while the window is loaded. `Destroy` detaches them at once and deletes
// them later, so a handler of the window may unload it.
class QtFormView final : public QObject, public FormView {
  Q_OBJECT

 public:
  QtFormView(FormModel& model, const PathMapper& paths);
  ~QtFormView() override;

  // The view of a window made by the Qt backend.
  static QtFormView& Of(const Form& form);

  PENNON_FORM_VIEW_OVERRIDES

  // The top-level widget while loaded, otherwise nullptr.
  QWidget* Window() const;
  // The widget of a control while loaded (nullptr for a timer).
  QWidget* ControlWidget(std::string_view control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    QWidget* widget = nullptr;
    QTimer* timer = nullptr;
    std::int64_t handle = 0;
  };

  struct Widgets {
    QWidget* window = nullptr;
    QMenuBar* menuBar = nullptr;
    PictureSurface* client = nullptr;
    std::map<std::string, Control, std::less<>> controls;
    std::map<std::string, QMenu*, std::less<>> menus;
    std::map<std::string, QAction*, std::less<>> items;
    std::int64_t handle = 0;
  };

  // Creation (qt_form_view_build.cpp).
  void BuildMenus();
  void BuildControl(const ControlDesign& design);
  QWidget* MakeWidget(const ControlDesign& design);

  // Geometry (qt_form_view_geometry.cpp).
  int FramePixelsWide() const;
  int FramePixelsHigh() const;
  int MenuBarPixels() const;
  void ApplyWindowGeometry();
  void LayoutWindow();
  void PlaceWindow(const Form* owner);

  // Properties (qt_form_view_apply.cpp).
  void UpdateMenuBar();

  // Events (qt_form_view.cpp).
  bool IsCurrent(const QWidget* window) const;
  bool MouseEvent(const std::string& name, QWidget* widget, QMouseEvent* event);
  bool WindowEvent(QEvent* event);
  bool KeyEvent(QWidget* widget, QKeyEvent* event);

  Widgets& Current() const;
  const Control& FindControl(std::string_view name) const;

  FormModel& model_;
  const PathMapper& paths_;
  std::unique_ptr<Widgets> widgets_;
  std::vector<QEventLoop*> modalLoops_;
};

}  // namespace pennon
