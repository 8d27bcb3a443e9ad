// A window of the program as a Qt top-level widget, built from its design table at each load.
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

#include "platform/form.h"
#include "platform/path_mapper.h"
#include "platform/platform.h"

class QAction;
class QEventLoop;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QTimer;
class QWidget;

namespace pennon {

class PictureSurface;

// The window exists only while the form is loaded: `Show` of an unloaded form creates it and its
// controls from the design and raises Load; `Unload` detaches it at once and deletes it later, so
// a handler of the window may unload it. Geometry is held in twips and put on the widgets in
// pixels. Every event reaches the form's handlers through Dispatch.
class QtForm : public QObject, public Form {
  Q_OBJECT

 public:
  QtForm(const FormDesign& design, FormEvents& events, RunTime& runTime, const PathMapper& paths);
  ~QtForm() override;

  const FormDesign& Design() const override { return design_; }
  void Show(ShowMode mode, const Form* owner) override;
  void Hide() override;
  void Unload() override;
  bool Loaded() const override { return loaded_ != nullptr; }

  void Set(std::string_view control, Prop prop, const PropValue& value) override;
  PropValue Get(std::string_view control, Prop prop) const override;
  void LoadPicture(std::string_view control, const std::string& path) override;
  void PopupMenu(std::string_view menu) override;
  std::int64_t Handle(std::string_view control) const override;
  void Refresh(std::string_view control) override;

  // The top-level widget while loaded, otherwise nullptr.
  QWidget* Window() const;
  // The widget of a control while loaded (nullptr for a timer).
  QWidget* ControlWidget(std::string_view control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    const ControlDesign* design = nullptr;
    QWidget* widget = nullptr;
    QTimer* timer = nullptr;
    double left = 0, top = 0, width = 0, height = 0;  // twips (a line: x1, y1, x2, y2)
    FontSpec font;
    std::optional<Colour> foreColour;
    Alignment alignment = Alignment::Left;
    std::string tag;
    std::string picture;
    bool enabled = true;
    std::int64_t handle = 0;
  };

  struct State {
    QWidget* window = nullptr;
    QMenuBar* menuBar = nullptr;
    PictureSurface* client = nullptr;
    std::map<std::string, Control, std::less<>> controls;
    std::map<std::string, QMenu*, std::less<>> menus;
    std::map<std::string, QAction*, std::less<>> items;
    double width = 0, height = 0;  // outer size in twips
    int windowState = kStateNormal;
    int scaleMode = kScaleTwips;
    bool placed = false;
    bool shown = false;          // shown since its load
    bool doubleClicked = false;  // the press in progress was the second of a double click
    std::string picture;
    std::string tag;
    std::int64_t handle = 0;
  };

  // Creation (qt_form_build.cpp).
  void Build();
  void BuildMenus();
  void BuildControl(const ControlDesign& design);
  QWidget* MakeWidget(const ControlDesign& design);
  void ConnectKeys(QWidget* button, const ControlDesign& design);

  // Geometry (qt_form_geometry.cpp).
  int FramePixelsWide() const;
  int FramePixelsHigh() const;
  int MenuBarPixels() const;
  void ApplyWindowGeometry();
  void LayoutWindow();
  void PlaceControl(Control& control);
  void PlaceWindow(const Form* owner);
  void ApplyWindowState(int state);
  double ToScale(double twips) const;
  double FromScale(double value) const;

  // Properties (qt_form_properties.cpp).
  void SetFormProp(Prop prop, const PropValue& value);
  PropValue GetFormProp(Prop prop) const;
  void SetControlProp(Control& control, Prop prop, const PropValue& value);
  PropValue GetControlProp(const Control& control, Prop prop) const;
  static void ApplyFont(Control& control);
  static void ApplyColour(Control& control);
  static void ApplyAlignment(Control& control);
  QAction* FindMenuAction(std::string_view name) const;
  void UpdateMenuBar();

  // Events (this file).
  void Raise(const std::function<void()>& handler);
  bool IsCurrent(const QWidget* window) const;
  bool MouseEvent(const std::string& name, QWidget* widget, QMouseEvent* event);
  bool WindowEvent(QEvent* event);
  void FocusDefaultButton();
  void RunModal();

  State& Current();
  const State& Current() const;
  Control& FindControl(std::string_view name);
  const Control& FindControl(std::string_view name) const;
  [[noreturn]] void Fault(const std::string& what) const;

  FormDesign design_;
  FormEvents& events_;
  RunTime& runTime_;
  const PathMapper& paths_;
  std::unique_ptr<State> loaded_;
  std::uint64_t generation_ = 0;  // counts loads and unloads
  std::vector<QEventLoop*> modalLoops_;
};

}  // namespace pennon
