// A changed property of the model put on the widgets.
#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_units.h"

namespace pennon {

void QtFormView::ApplyTitle() {
  Current().window->setWindowTitle(QString::fromStdString(model_.State().caption));
}

// The mark moves to the newly focused control, and assistive technology hears of the move: a
// focus event for the new control, a change of state for the old one when none took over.
void QtFormView::ApplyFocus(std::string_view previous) {
  PlaceFocusMark();
  if (!QAccessible::isActive()) return;
  const std::string& focus = model_.Focused();
  if (!focus.empty()) {
    QAccessibleEvent event(FindControl(focus).widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  } else if (!previous.empty()) {
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent event(FindControl(previous).widget, changed);
    QAccessible::updateAccessibility(&event);
  }
}

// The mark lies over the focused control while it is visible, in front of every control.
void QtFormView::PlaceFocusMark() {
  FocusMark* mark = widgets_->focusMark;
  if (mark == nullptr) return;
  const std::string& focus = model_.Focused();
  QWidget* widget = focus.empty() ? nullptr : FindControl(focus).widget;
  if (widget == nullptr || !model_.Control(focus).visible) {
    mark->hide();
    return;
  }
  mark->setGeometry(widget->geometry());
  mark->raise();
  mark->show();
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
// It is made when it first shows: a menu bar loads the style's icons, and with them every image
// format plugin, which most windows, having no menus on screen, never need.
void QtFormView::UpdateMenuBar() {
  bool any = false;
  for (const auto& [name, menu] : widgets_->menus) any = any || menu->menuAction()->isVisible();
  QMenuBar*& bar = widgets_->menuBar;
  if (any == (bar != nullptr && !bar->isHidden())) return;
  if (bar == nullptr) {
    bar = new QMenuBar(widgets_->window);
    bar->setNativeMenuBar(false);
    for (const MenuDesign& menu : model_.Design().menus)
      bar->addMenu(widgets_->menus.at(menu.name));
  }
  bar->setVisible(any);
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

// Qt shows a tool tip that looks like markup as rich text, where a menu file's tip is literal
// text: such a tip is handed over as the markup that shows it as written, its blanks and line
// ends kept as a plain tip keeps them.
void QtFormView::ApplyToolTip(std::string_view name) {
  QString tip = QString::fromStdString(model_.Control(name).toolTip);
  if (Qt::mightBeRichText(tip)) {
    tip = "<p style=\"white-space:pre\">" + tip.toHtmlEscaped() + "</p>";
  }
  FindControl(name).widget->setToolTip(tip);
}

void QtFormView::ApplyVisible(std::string_view name) {
  FindControl(name).widget->setVisible(model_.Control(name).visible);
  if (name == model_.Focused()) PlaceFocusMark();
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
  const FontSpec& wanted = model_.Control(name).font;
  QFont font(QString::fromStdString(wanted.name));
  font.setPointSizeF(wanted.size > 0 ? wanted.size : 1.0);
  font.setBold(wanted.bold);
  font.setUnderline(wanted.underline);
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
