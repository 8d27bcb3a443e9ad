// A window of the program: its lifetime, its modal loop and the events it reports.
#include "platform/qt/qt_form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_units.h"
#include "platform/window_rules.h"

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

QtFormView::QtFormView(FormModel& model, const PathMapper& paths) : model_(model), paths_(paths) {}

QtFormView::~QtFormView() {
  for (QEventLoop* loop : modalLoops_) loop->quit();
  if (widgets_) delete widgets_->window;
}

QtFormView& QtFormView::Of(const Form& form) {
  return dynamic_cast<QtFormView&>(dynamic_cast<const FormModel&>(form).View());
}

double QtFormView::TwipsPerPixel() const {
  return pennon::TwipsPerPixel();
}

void QtFormView::Show(const ShowRequest& request) {
  QWidget* window = Current().window;
  if (request.place) PlaceWindow(request.owner);
  window->setWindowModality(request.mode == ShowMode::Modal ? Qt::ApplicationModal : Qt::NonModal);
  window->show();
  window->activateWindow();
  window->setFocus();
}

void QtFormView::BringToFront() {
  Current().window->raise();
  Current().window->activateWindow();
}

void QtFormView::RunModal(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  modalLoops_.push_back(&loop);
  loop.exec();
  std::erase(modalLoops_, &loop);
}

void QtFormView::Hide() {
  Current().window->hide();
  for (QEventLoop* loop : modalLoops_) loop->quit();
}

void QtFormView::Destroy() {
  const std::unique_ptr<Widgets> old = std::move(widgets_);
  for (auto& [name, control] : old->controls) {
    if (control.timer != nullptr) control.timer->stop();
  }
  old->window->hide();
  // The running event may belong to this window: delete it once control is back in the loop.
  old->window->deleteLater();
  for (QEventLoop* loop : modalLoops_) loop->quit();
}

QWidget* QtFormView::Window() const {
  return widgets_ ? widgets_->window : nullptr;
}

QWidget* QtFormView::ControlWidget(std::string_view control) const {
  return FindControl(control).widget;
}

QWidget* QtFormView::FocusMarkWidget() const {
  return Current().focusMark;
}

QWidget* QtFormView::ClientArea() const {
  return widgets_ ? widgets_->client : nullptr;
}

std::string QtFormView::ControlOf(const QWidget* widget) const {
  if (!widgets_) return {};
  for (const auto& [name, control] : widgets_->controls) {
    if (control.widget == widget) return name;
  }
  return {};
}

std::vector<QWidget*> QtFormView::VisibleControlWidgets() const {
  std::vector<QWidget*> widgets;
  for (const ControlDesign& design : model_.Design().controls) {
    QWidget* widget = Current().controls.at(design.name).widget;
    if (widget != nullptr && model_.Control(design.name).visible) widgets.push_back(widget);
  }
  return widgets;
}

void QtFormView::ActivateLater(const std::string& control) {
  QTimer::singleShot(0, this, [this, window = Current().window, control] {
    const QWidget* modal = QApplication::activeModalWidget();
    if (IsCurrent(window) && (modal == nullptr || modal == window)) model_.OnActivate(control);
  });
}

std::int64_t QtFormView::Handle(std::string_view control) const {
  return control.empty() ? Current().handle : FindControl(control).handle;
}

void QtFormView::Refresh(std::string_view control) {
  QWidget* widget = control.empty() ? Current().window : FindControl(control).widget;
  if (widget != nullptr) widget->repaint();
}

// The menu's visible items in a menu of their own, so that a menu hidden from the menu bar
// still pops up; asked for by key, it shows under the focused control.
std::optional<std::string> QtFormView::PopupMenu(const MenuDesign& menu, std::string_view at) {
  QMenu popup(Current().window);
  std::map<const QAction*, std::string> names;
  for (const MenuItemDesign& item : menu.items) {
    if (item.name.empty()) {
      if (item.visible) popup.addSeparator();
      continue;
    }
    const MenuState& state = model_.State().menus.at(item.name);
    if (state.visible) names[popup.addAction(QString::fromStdString(state.caption))] = item.name;
  }
  QPoint where = QCursor::pos();
  if (!at.empty()) {
    const QWidget* control = FindControl(at).widget;
    where = control->mapToGlobal(QPoint(0, control->height()));
  }
  const QAction* chosen = popup.exec(where);
  if (chosen == nullptr) return std::nullopt;
  return names.at(chosen);
}

void QtFormView::LoadPicture(std::string_view control, const std::string& path) {
  QImage picture = ReadPictureFile(paths_.ToHost(path), path);
  PictureSurface* surface = control.empty()
                                ? Current().client
                                : static_cast<PictureSurface*>(FindControl(control).widget);
  surface->SetPicture(std::move(picture));
}

double QtFormView::WindowPosition(Prop prop) const {
  const QWidget* window = Current().window;
  return PixelsToTwips(prop == Prop::Left ? window->x() : window->y());
}

bool QtFormView::IsCurrent(const QWidget* window) const {
  return widgets_ && widgets_->window == window;
}

bool QtFormView::eventFilter(QObject* watched, QEvent* event) {
  if (!widgets_ || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != widgets_->window) return false;
  if (event->type() == QEvent::KeyPress) return KeyEvent(widget, static_cast<QKeyEvent*>(event));
  if (widget == widgets_->window) return WindowEvent(event);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      const std::string name = widget == widgets_->client ? "" : widget->objectName().toStdString();
      return MouseEvent(name, widget, static_cast<QMouseEvent*>(event));
    }
    default:
      return false;
  }
}

// Moves, presses and releases of a label, a picture box or the window's background, taken here
// so that the window behind does not see them too. The release goes to the widget that took the
// press.
bool QtFormView::MouseEvent(const std::string& name, QWidget* widget, QMouseEvent* event) {
  const int button = ButtonCode(event->button());
  switch (event->type()) {
    case QEvent::MouseMove:
      model_.OnPointerMove(name);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      model_.OnPointerPress(name, button, event->type() == QEvent::MouseButtonDblClick);
      break;
    case QEvent::MouseButtonRelease:
      model_.OnPointerRelease(button, widget->rect().contains(event->position().toPoint()));
      break;
    default:
      break;
  }
  return true;
}

// Keys go to the model's rules, taken before Qt moves its own focus by Tab. A text box the user
// clicked into keeps the keys that edit and move in it.
bool QtFormView::KeyEvent(QWidget* widget, QKeyEvent* event) {
  const std::optional<KeyPress> key = KeyPressOf(*event);
  if (!key) return false;
  const bool editing = widget != widgets_->window && widget != widgets_->client;
  if (editing && TextBoxKeepsKey(key->key)) return false;
  model_.OnKey(*key);
  return true;
}

// Events of the top-level window: closing it unloads the window; a change of its state (also
// one made by the user or the window manager) goes to the model; a new size lays it out again.
bool QtFormView::WindowEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      model_.Unload();
      return true;  // accepted: the window is gone, which may end the program
    case QEvent::WindowStateChange:
      model_.OnWindowState(StateOf(widgets_->window->windowState()));
      return false;
    case QEvent::Resize:
      LayoutWindow();
      return false;
    default:
      return false;
  }
}

QtFormView::Widgets& QtFormView::Current() const {
  return LoadedPart(widgets_, model_.Name());
}

const QtFormView::Control& QtFormView::FindControl(std::string_view name) const {
  return NamedPart(Current().controls, name, model_.Name());
}

}  // namespace pennon
