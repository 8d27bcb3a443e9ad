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

void QtFormView::ApplyTitle() {
  Current().window->setWindowTitle(QString::fromStdString(model_.State().caption));
}

void QtFormView::ApplyFocus(std::string_view previous) {
  if (!previous.empty()) FindControl(previous).widget->update();
  if (!model_.Focused().empty()) FindControl(model_.Focused()).widget->update();
}

void QtFormView::ApplyMenu(std::string_view name) {
  QAction* action = nullptr;
  if (auto menu = widgets_->menus.find(name); menu != widgets_->menus.end()) {
    action = menu->second->menuAction();
  } else {
    action = widgets_->items.at(std::string(name));
  }
  const MenuState& state = model_.State().menus.at(std::string(name));
  action->setText(QString::fromStdString(state.caption));
  action->setVisible(state.visible);
  UpdateMenuBar();
}

// The menu bar shows while one of its menus is visible; its height comes off the client area.
void QtFormView::UpdateMenuBar() {
  bool any = false;
  for (const auto& [name, menu] : widgets_->menus) any = any || menu->menuAction()->isVisible();
  if (any == !widgets_->menuBar->isHidden()) return;
  widgets_->menuBar->setVisible(any);
  ApplyWindowGeometry();
}

void QtFormView::ApplyText(std::string_view name) {
  const ControlState& control = model_.Control(name);
  QWidget* widget = FindControl(name).widget;
  const QString caption = QString::fromStdString(control.caption);
  if (control.design->kind == ControlKind::Label) {
    static_cast<QLabel*>(widget)->setText(caption);
  } else if (control.design->kind == ControlKind::Button) {
    static_cast<QPushButton*>(widget)->setText(caption);
  } else if (static_cast<QPlainTextEdit*>(widget)->toPlainText() != caption) {
    static_cast<QPlainTextEdit*>(widget)->setPlainText(caption);
  }
}

void QtFormView::ApplyToolTip(std::string_view name) {
  FindControl(name).widget->setToolTip(QString::fromStdString(model_.Control(name).toolTip));
}

void QtFormView::ApplyVisible(std::string_view name) {
  FindControl(name).widget->setVisible(model_.Control(name).visible);
}

void QtFormView::ApplyTimer(std::string_view name) {
  const ControlState& control = model_.Control(name);
  QTimer* timer = FindControl(name).timer;
  if (control.enabled && control.design->interval > 0) {
    timer->start();
  } else {
    timer->stop();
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
