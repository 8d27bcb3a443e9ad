// A window's geometry: the model's twips put on the widgets in pixels, with a Windows-like frame
// accounted for.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_units.h"
#include "platform/window_rules.h"

namespace pennon {
namespace {

// The outer size of a window includes a frame as the menu files' authors measured it on Windows
// (platform/window_rules.h).
constexpr int kBorderPixels = kFrameBorderPixels;
constexpr int kCaptionPixels = kFrameCaptionPixels;

QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

int QtFormView::FramePixelsWide() const {
  return model_.Design().border == BorderStyle::None ? 0 : 2 * kBorderPixels;
}

int QtFormView::FramePixelsHigh() const {
  return model_.Design().border == BorderStyle::None ? 0 : 2 * kBorderPixels + kCaptionPixels;
}

double QtFormView::OuterTwips(Prop side, double clientTwips) const {
  const int frame = side == Prop::Width ? FramePixelsWide() : FramePixelsHigh();
  return clientTwips + frame * TwipsPerPixel();
}

int QtFormView::MenuBarPixels() const {
  const QMenuBar* bar = widgets_->menuBar;
  return bar == nullptr || bar->isHidden() ? 0 : bar->sizeHint().height();
}

// Sizes the top-level widget to the client area plus the menu bar. No border style lets the user
// change the size: it is fixed while the window is in its normal state.
void QtFormView::ApplyWindowGeometry() {
  const WindowState& state = model_.State();
  QWidget* window = widgets_->window;
  const QSize size(std::max(TwipsToPixels(state.width) - FramePixelsWide(), 0),
                   std::max(TwipsToPixels(state.height) - FramePixelsHigh(), MenuBarPixels()));
  if (state.windowState == kStateNormal) {
    window->setFixedSize(size);
  } else {
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  LayoutWindow();
}

void QtFormView::ApplySize() {
  ApplyWindowGeometry();
}

void QtFormView::ApplyWindowState() {
  static constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                Qt::WindowMaximized};
  ApplyWindowGeometry();
  widgets_->window->setWindowState(kStates[model_.State().windowState]);
}

void QtFormView::LayoutWindow() {
  const int menu = MenuBarPixels();
  const QSize size = widgets_->window->size();
  if (widgets_->menuBar != nullptr) widgets_->menuBar->setGeometry(0, 0, size.width(), menu);
  widgets_->client->setGeometry(0, menu, size.width(), std::max(size.height() - menu, 0));
}

void QtFormView::ApplyPlace(std::string_view name) {
  QWidget* widget = FindControl(name).widget;
  if (widget == nullptr) return;
  const ControlState& control = model_.Control(name);
  const int x = TwipsToPixels(control.left), y = TwipsToPixels(control.top);
  const int w = TwipsToPixels(control.width), h = TwipsToPixels(control.height);
  if (control.design->kind == ControlKind::Line) {
    static_cast<LineWidget*>(widget)->SetLine(QLine(x, y, w, h));
    return;
  }
  widget->setGeometry(x, y, w, h);
  if (name == model_.Focused()) PlaceFocusMark();
}

void QtFormView::ApplyPosition(Prop side) {
  QWidget* window = widgets_->window;
  const WindowState& state = model_.State();
  window->move(side == Prop::Left ? TwipsToPixels(state.left) : window->x(),
               side == Prop::Top ? TwipsToPixels(state.top) : window->y());
}

// Centres the window, frame included, on the screen or on its owner's window.
void QtFormView::PlaceWindow(const Form* owner) {
  QRect area = ScreenArea();
  if (model_.Design().start == StartPosition::CenterOwner && owner != nullptr) {
    if (const QWidget* ownerWindow = WidgetForHandle(owner->Handle(""))) {
      area = ownerWindow->frameGeometry();
    }
  }
  const QSize outer(TwipsToPixels(model_.State().width), TwipsToPixels(model_.State().height));
  // From the area's edges: QRect::center() lies half a pixel up and left of the true middle.
  widgets_->window->move(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace pennon
