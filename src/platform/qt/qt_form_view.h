// A window of the program as a Qt top-level widget, built from its model at each load.
//
// Supports: the window with a Windows-like frame and a menu bar that shows while a menu is
// visible; labels, push buttons, text boxes, shapes, lines, built-in images, picture boxes with
// handles, timers; pop-up menus; pictures; the keyboard's keys (to the model's rules) and the
// focus mark over the focused control; assistive technology (qt_access.h: the window, its
// controls that take the focus as push buttons and links with a press action, focus events);
// window states; the modal loop.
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

class FocusMark;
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
  // The keyboard focus mark while loaded (hidden while no visible control has the focus).
  QWidget* FocusMarkWidget() const;

  // What assistive technology reads and does (qt_access.cpp).
  FormModel& Model() const { return model_; }
  // The client area while loaded, where the controls lie; otherwise nullptr.
  QWidget* ClientArea() const;
  // The control whose widget this is, empty for none.
  std::string ControlOf(const QWidget* widget) const;
  // The widgets of the visible controls, in the design's order.
  std::vector<QWidget*> VisibleControlWidgets() const;
  // Runs a control's click sequence once control is back in the event loop, as a click
  // arrives; not while another window is modal, which keeps clicks away too.
  void ActivateLater(const std::string& control);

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
    // Made when a menu first shows.
    QMenuBar* menuBar = nullptr;
    PictureSurface* client = nullptr;
    FocusMark* focusMark = nullptr;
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
  void PlaceFocusMark();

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
