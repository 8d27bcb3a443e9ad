// A changed property of the model put on the widgets.
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_units.h"

namespace pennon {

void QtFormView::Apply(std::string_view name, Prop prop) {
  Current();
  if (name.empty()) return ApplyWindow(prop);
  if (widgets_->controls.count(name) != 0) return ApplyControl(name, prop);
  ApplyMenu(name, prop);
}

void QtFormView::ApplyWindow(Prop prop) {
  const WindowState& state = model_.State();
  QWidget* window = widgets_->window;
  switch (prop) {
    case Prop::Caption:
      return window->setWindowTitle(QString::fromStdString(state.caption));
    case Prop::Left:
      return window->move(TwipsToPixels(state.left), window->y());
    case Prop::Top:
      return window->move(window->x(), TwipsToPixels(state.top));
    case Prop::Width:
    case Prop::Height:
      return ApplyWindowGeometry();
    case Prop::WindowState:
      return ApplyWindowState();
    default:
      return;
  }
}

void QtFormView::ApplyMenu(std::string_view name, Prop prop) {
  QAction* action = nullptr;
  if (auto menu = widgets_->menus.find(name); menu != widgets_->menus.end()) {
    action = menu->second->menuAction();
  } else {
    action = widgets_->items.at(std::string(name));
  }
  const MenuState& state = model_.State().menus.at(std::string(name));
  if (prop == Prop::Caption) action->setText(QString::fromStdString(state.caption));
  if (prop == Prop::Visible) {
    action->setVisible(state.visible);
    UpdateMenuBar();
  }
}

// The menu bar shows while one of its menus is visible; its height comes off the client area.
void QtFormView::UpdateMenuBar() {
  bool any = false;
  for (const auto& [name, menu] : widgets_->menus) any = any || menu->menuAction()->isVisible();
  if (any == !widgets_->menuBar->isHidden()) return;
  widgets_->menuBar->setVisible(any);
  ApplyWindowGeometry();
}

void QtFormView::ApplyControl(std::string_view name, Prop prop) {
  const ControlState& control = model_.Control(name);
  const Control& widgets = FindControl(name);
  QWidget* widget = widgets.widget;
  const QString caption = QString::fromStdString(control.caption);
  switch (prop) {
    case Prop::Caption:
      if (control.design->kind == ControlKind::Label) {
        static_cast<QLabel*>(widget)->setText(caption);
      } else if (control.design->kind == ControlKind::Button) {
        static_cast<QPushButton*>(widget)->setText(caption);
      } else if (static_cast<QPlainTextEdit*>(widget)->toPlainText() != caption) {
        static_cast<QPlainTextEdit*>(widget)->setPlainText(caption);
      }
      return;
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
      return PlaceControl(name);
    case Prop::ForeColor:
      return ApplyColour(name);
    case Prop::FontName:
    case Prop::FontSize:
    case Prop::FontBold:
    case Prop::FontUnderline:
      return ApplyFont(name);
    case Prop::ToolTipText:
      return widget->setToolTip(QString::fromStdString(control.toolTip));
    case Prop::Visible:
      return widget->setVisible(control.visible);
    case Prop::Alignment:
      return ApplyAlignment(name);
    case Prop::Enabled:
      if (control.enabled && control.design->interval > 0) {
        widgets.timer->start();
      } else {
        widgets.timer->stop();
      }
      return;
    default:
      return;
  }
}

void QtFormView::ApplyFont(std::string_view name) {
  const FontSpec& spec = model_.Control(name).font;
  QFont font(QString::fromStdString(spec.name));
  font.setPointSizeF(spec.size > 0 ? spec.size : 1.0);
  font.setBold(spec.bold);
  font.setUnderline(spec.underline);
  FindControl(name).widget->setFont(font);
}

// An unset colour leaves the palette's text colour.
void QtFormView::ApplyColour(std::string_view name) {
  const ControlState& control = model_.Control(name);
  if (!control.foreColour) return;
  QWidget* widget = FindControl(name).widget;
  QPalette palette = widget->palette();
  const QColor colour = ToQColor(*control.foreColour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour);
  }
  widget->setPalette(palette);
}

void QtFormView::ApplyAlignment(std::string_view name) {
  const ControlState& control = model_.Control(name);
  if (control.design->kind != ControlKind::Label) return;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (control.alignment == Alignment::Right) horizontal = Qt::AlignRight;
  if (control.alignment == Alignment::Center) horizontal = Qt::AlignHCenter;
  static_cast<QLabel*>(FindControl(name).widget)->setAlignment(horizontal | Qt::AlignTop);
}

}  // namespace pennon
