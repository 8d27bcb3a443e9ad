// A window of the program: its lifetime, its modal loop and the events it raises.
#include "platform/qt/qt_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "platform/dispatch.h"
#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_handles.h"

namespace pennon {
namespace {

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int StateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return kStateMinimised;
  if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return kStateMaximised;
  return kStateNormal;
}

}  // namespace

QtForm::QtForm(const FormDesign& design, FormEvents& events, RunTime& runTime,
               const PathMapper& paths)
    : design_(design), events_(events), runTime_(runTime), paths_(paths) {}

QtForm::~QtForm() {
  for (QEventLoop* loop : modalLoops_) loop->quit();
  if (loaded_) delete loaded_->window;
}

void QtForm::Show(ShowMode mode, const Form* owner) {
  if (!loaded_) {
    Build();
    const std::uint64_t generation = generation_;
    Raise([this] { events_.Load(); });
    if (generation_ != generation || !loaded_) return;  // the load unloaded the window
  }
  QWidget* window = loaded_->window;
  if (window->isVisible()) {
    window->raise();
    window->activateWindow();
    return;
  }
  const bool firstShow = !loaded_->shown;
  loaded_->shown = true;
  if (!loaded_->placed) PlaceWindow(owner);
  window->setWindowModality(mode == ShowMode::Modal ? Qt::ApplicationModal : Qt::NonModal);
  window->show();
  window->activateWindow();
  if (firstShow) FocusDefaultButton();
  // A window raises Resize when it is first shown after its load, as the toolkit does.
  if (firstShow) Raise([this] { events_.Resize(); });
  if (!loaded_ || !loaded_->window->isVisible()) return;
  if (mode == ShowMode::Modal) RunModal();
}

// The default button starts with the focus, so that Enter and Esc reach it at once.
void QtForm::FocusDefaultButton() {
  for (const ControlDesign& design : design_.controls) {
    if (design.kind != ControlKind::Button || !design.isDefault) continue;
    if (QWidget* widget = loaded_->controls.at(design.name).widget) widget->setFocus();
    return;
  }
}

void QtForm::RunModal() {
  QEventLoop loop;
  modalLoops_.push_back(&loop);
  loop.exec();
  std::erase(modalLoops_, &loop);
}

void QtForm::Hide() {
  if (!loaded_) return;
  loaded_->window->hide();
  for (QEventLoop* loop : modalLoops_) loop->quit();
}

void QtForm::Unload() {
  if (!loaded_) return;
  const std::unique_ptr<State> old = std::move(loaded_);
  ++generation_;
  for (auto& [name, control] : old->controls) {
    if (control.timer != nullptr) control.timer->stop();
  }
  old->window->hide();
  // The running event may belong to this window: delete it once control is back in the loop.
  old->window->deleteLater();
  for (QEventLoop* loop : modalLoops_) loop->quit();
}

QWidget* QtForm::Window() const {
  return loaded_ ? loaded_->window : nullptr;
}

QWidget* QtForm::ControlWidget(std::string_view control) const {
  return FindControl(control).widget;
}

std::int64_t QtForm::Handle(std::string_view control) const {
  if (!loaded_) return 0;
  if (control.empty()) return loaded_->handle;
  const Control& c = FindControl(control);
  if (c.handle == 0) Fault("no handle for " + std::string(control));
  return c.handle;
}

void QtForm::Refresh(std::string_view control) {
  QWidget* widget = control.empty() ? Current().window : FindControl(control).widget;
  if (widget != nullptr) widget->repaint();
}

void QtForm::PopupMenu(std::string_view menu) {
  const auto found = Current().menus.find(menu);
  if (found == Current().menus.end()) Fault("no menu named " + std::string(menu));
  found->second->exec(QCursor::pos());
}

void QtForm::Raise(const std::function<void()>& handler) {
  Dispatch(runTime_, handler);
}

bool QtForm::IsCurrent(const QWidget* window) const {
  return loaded_ && loaded_->window == window;
}

bool QtForm::eventFilter(QObject* watched, QEvent* event) {
  if (!loaded_ || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget == loaded_->window) return WindowEvent(event);
  if (widget->window() != loaded_->window) return false;
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      const std::string name = widget == loaded_->client ? "" : widget->objectName().toStdString();
      return MouseEvent(name, widget, static_cast<QMouseEvent*>(event));
    }
    default:
      return false;
  }
}

// Moves, presses and releases of a label, a picture box or the window's background. They are
// taken here so that the window behind does not see them too. One press gives MouseDown, then on
// release MouseUp and (left button, released inside) Click; the second press of a double click
// gives DblClick instead of MouseDown and Click.
bool QtForm::MouseEvent(const std::string& name, QWidget* widget, QMouseEvent* event) {
  const std::uint64_t generation = generation_;
  const int button = ButtonCode(event->button());
  switch (event->type()) {
    case QEvent::MouseMove:
      Raise([&] { events_.MouseMove(name); });
      break;
    case QEvent::MouseButtonPress:
      loaded_->doubleClicked = false;
      if (button != 0) Raise([&] { events_.MouseDown(name, button); });
      break;
    case QEvent::MouseButtonDblClick:
      loaded_->doubleClicked = true;
      Raise([&] { events_.DblClick(name); });
      break;
    case QEvent::MouseButtonRelease: {
      if (button == 0) break;
      const bool click = button == kLeftButton && !loaded_->doubleClicked &&
                         widget->rect().contains(event->position().toPoint());
      Raise([&] { events_.MouseUp(name, button); });
      if (click && generation == generation_) Raise([&] { events_.Click(name); });
      break;
    }
    default:
      break;
  }
  return true;
}

// Events of the top-level window: closing it unloads the form; a change of its state (also one
// made by the user or the window manager) raises Resize; a new size lays it out again.
bool QtForm::WindowEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      Unload();
      return true;  // accepted: the window is gone, which may end the program
    case QEvent::WindowStateChange: {
      const int state = StateOf(loaded_->window->windowState());
      if (state != loaded_->windowState) {
        loaded_->windowState = state;
        Raise([this] { events_.Resize(); });
      }
      return false;
    }
    case QEvent::Resize:
      LayoutWindow();
      return false;
    default:
      return false;
  }
}

QtForm::State& QtForm::Current() {
  if (!loaded_) Fault("the window is not loaded");
  return *loaded_;
}

const QtForm::State& QtForm::Current() const {
  if (!loaded_) Fault("the window is not loaded");
  return *loaded_;
}

QtForm::Control& QtForm::FindControl(std::string_view name) {
  auto found = Current().controls.find(name);
  if (found == Current().controls.end()) Fault("no control named " + std::string(name));
  return found->second;
}

const QtForm::Control& QtForm::FindControl(std::string_view name) const {
  auto found = Current().controls.find(name);
  if (found == Current().controls.end()) Fault("no control named " + std::string(name));
  return found->second;
}

void QtForm::Fault(const std::string& what) const {
  throw std::logic_error(design_.name + ": " + what);
}

}  // namespace pennon
