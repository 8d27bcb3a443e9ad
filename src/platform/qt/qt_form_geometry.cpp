// A window's geometry: twips held, pixels put on the widgets, a Windows-like frame accounted for.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_units.h"

namespace pennon {
namespace {

// The outer size of a window includes a frame as the menu files' authors measured it on Windows:
// 3-pixel borders and a 23-pixel caption.
constexpr int kBorderPixels = 3;
constexpr int kCaptionPixels = 23;

QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

int QtForm::FramePixelsWide() const {
  return design_.border == BorderStyle::None ? 0 : 2 * kBorderPixels;
}

int QtForm::FramePixelsHigh() const {
  return design_.border == BorderStyle::None ? 0 : 2 * kBorderPixels + kCaptionPixels;
}

int QtForm::MenuBarPixels() const {
  return loaded_->menuBar->isHidden() ? 0 : loaded_->menuBar->sizeHint().height();
}

// Sizes the top-level widget to the client area plus the menu bar. No border style lets the user
// change the size: it is fixed while the window is in its normal state.
void QtForm::ApplyWindowGeometry() {
  State& state = *loaded_;
  const QSize size(std::max(TwipsToPixels(state.width) - FramePixelsWide(), 0),
                   std::max(TwipsToPixels(state.height) - FramePixelsHigh(), MenuBarPixels()));
  if (state.windowState == kStateNormal) {
    state.window->setFixedSize(size);
  } else {
    state.window->setMinimumSize(0, 0);
    state.window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  LayoutWindow();
}

void QtForm::LayoutWindow() {
  State& state = *loaded_;
  const int menu = MenuBarPixels();
  const QSize size = state.window->size();
  state.menuBar->setGeometry(0, 0, size.width(), menu);
  state.client->setGeometry(0, menu, size.width(), std::max(size.height() - menu, 0));
}

void QtForm::PlaceControl(Control& control) {
  if (control.widget == nullptr) return;
  if (control.design->kind == ControlKind::Line) {
    static_cast<LineWidget*>(control.widget)
        ->SetLine(QLine(TwipsToPixels(control.left), TwipsToPixels(control.top),
                        TwipsToPixels(control.width), TwipsToPixels(control.height)));
    return;
  }
  control.widget->setGeometry(TwipsToPixels(control.left), TwipsToPixels(control.top),
                              TwipsToPixels(control.width), TwipsToPixels(control.height));
}

// Centres the window, frame included, on the screen or on its owner's window.
void QtForm::PlaceWindow(const Form* owner) {
  QRect area = ScreenArea();
  if (design_.start == StartPosition::CenterOwner && owner != nullptr) {
    if (const QWidget* ownerWindow = WidgetForHandle(owner->Handle(""))) {
      area = ownerWindow->frameGeometry();
    }
  }
  const QSize outer(TwipsToPixels(loaded_->width), TwipsToPixels(loaded_->height));
  // From the area's edges: QRect::center() lies half a pixel up and left of the true middle.
  loaded_->window->move(area.x() + (area.width() - outer.width()) / 2,
                        area.y() + (area.height() - outer.height()) / 2);
  loaded_->placed = true;
}

void QtForm::ApplyWindowState(int state) {
  static constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                Qt::WindowMaximized};
  if (state < kStateNormal || state > kStateMaximised) {
    throw RuntimeError::InvalidProperty("WindowState " + std::to_string(state));
  }
  if (state == loaded_->windowState) return;
  loaded_->windowState = state;  // before the change event, which then raises nothing more
  ApplyWindowGeometry();
  loaded_->window->setWindowState(kStates[state]);
  Raise([this] { events_.Resize(); });
}

double QtForm::ToScale(double twips) const {
  return loaded_->scaleMode == kScalePixels ? twips / TwipsPerPixel() : twips;
}

double QtForm::FromScale(double value) const {
  return loaded_->scaleMode == kScalePixels ? value * TwipsPerPixel() : value;
}

}  // namespace pennon
