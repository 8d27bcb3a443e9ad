// A window's properties, read and written by control name.
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_units.h"

namespace pennon {
namespace {

QString ToQString(const PropValue& value) {
  return QString::fromStdString(PropText(value));
}

std::string Text(const QString& text) {
  return text.toStdString();
}

}  // namespace

void QtForm::Set(std::string_view control, Prop prop, const PropValue& value) {
  Current();
  if (control.empty()) return SetFormProp(prop, value);
  if (auto found = loaded_->controls.find(control); found != loaded_->controls.end()) {
    return SetControlProp(found->second, prop, value);
  }
  QAction* action = FindMenuAction(control);
  switch (prop) {
    case Prop::Caption:
      action->setText(ToQString(value));
      return;
    case Prop::Visible:
      action->setVisible(PropBool(value));
      UpdateMenuBar();
      return;
    default:
      Fault("no property " + std::string(PropName(prop)) + " for menu " + std::string(control));
  }
}

PropValue QtForm::Get(std::string_view control, Prop prop) const {
  Current();
  if (control.empty()) return GetFormProp(prop);
  if (auto found = loaded_->controls.find(control); found != loaded_->controls.end()) {
    return GetControlProp(found->second, prop);
  }
  const QAction* action = FindMenuAction(control);
  switch (prop) {
    case Prop::Caption:
      return Text(action->text());
    case Prop::Visible:
      return action->isVisible();
    default:
      Fault("no property " + std::string(PropName(prop)) + " for menu " + std::string(control));
  }
}

QAction* QtForm::FindMenuAction(std::string_view name) const {
  if (auto menu = loaded_->menus.find(name); menu != loaded_->menus.end()) {
    return menu->second->menuAction();
  }
  if (auto item = loaded_->items.find(name); item != loaded_->items.end()) return item->second;
  Fault("no control or menu named " + std::string(name));
}

// The menu bar shows while one of its menus is visible; its height comes off the client area.
void QtForm::UpdateMenuBar() {
  bool any = false;
  for (const auto& [name, menu] : loaded_->menus) any = any || menu->menuAction()->isVisible();
  if (any == !loaded_->menuBar->isHidden()) return;
  loaded_->menuBar->setVisible(any);
  ApplyWindowGeometry();
}

void QtForm::SetFormProp(Prop prop, const PropValue& value) {
  State& state = *loaded_;
  switch (prop) {
    case Prop::Caption:
      state.window->setWindowTitle(ToQString(value));
      return;
    case Prop::Left:
      state.window->move(TwipsToPixels(PropNumber(value)), state.window->y());
      state.placed = true;
      return;
    case Prop::Top:
      state.window->move(state.window->x(), TwipsToPixels(PropNumber(value)));
      state.placed = true;
      return;
    case Prop::Width:
    case Prop::Height: {
      double& side = prop == Prop::Width ? state.width : state.height;
      const bool changed = TwipsToPixels(side) != TwipsToPixels(PropNumber(value));
      side = PropNumber(value);
      ApplyWindowGeometry();
      if (changed) Raise([this] { events_.Resize(); });
      return;
    }
    case Prop::WindowState:
      ApplyWindowState(static_cast<int>(PropNumber(value)));
      return;
    case Prop::ScaleMode: {
      const int mode = static_cast<int>(PropNumber(value));
      if (mode != kScaleTwips && mode != kScalePixels) Fault("scale mode " + std::to_string(mode));
      state.scaleMode = mode;
      return;
    }
    case Prop::Visible:
      if (PropBool(value)) {
        Show(ShowMode::Modeless, nullptr);
      } else {
        Hide();
      }
      return;
    case Prop::Tag:
      state.tag = PropText(value);
      return;
    default:
      Fault("no property " + std::string(PropName(prop)) + " for the window");
  }
}

PropValue QtForm::GetFormProp(Prop prop) const {
  const State& state = *loaded_;
  switch (prop) {
    case Prop::Caption:
      return Text(state.window->windowTitle());
    case Prop::Left:
      return PixelsToTwips(state.window->x());
    case Prop::Top:
      return PixelsToTwips(state.window->y());
    case Prop::Width:
      return state.width;
    case Prop::Height:
      return state.height;
    case Prop::WindowState:
      return static_cast<double>(state.windowState);
    case Prop::ScaleMode:
      return static_cast<double>(state.scaleMode);
    case Prop::Visible:
      return state.window->isVisible();
    case Prop::Picture:
      return state.picture;
    case Prop::Tag:
      return state.tag;
    default:
      Fault("no property " + std::string(PropName(prop)) + " for the window");
  }
}

void QtForm::SetControlProp(Control& control, Prop prop, const PropValue& value) {
  const ControlKind kind = control.design->kind;
  QWidget* widget = control.widget;
  const bool isTimer = kind == ControlKind::Timer;
  switch (prop) {
    case Prop::Caption:
      if (kind == ControlKind::Label)
        return static_cast<QLabel*>(widget)->setText(ToQString(value));
      if (kind == ControlKind::Button) {
        return static_cast<QPushButton*>(widget)->setText(ToQString(value));
      }
      if (kind == ControlKind::TextBox) {
        return static_cast<QPlainTextEdit*>(widget)->setPlainText(ToQString(value));
      }
      break;
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height: {
      if (isTimer) break;
      double& field = prop == Prop::Left    ? control.left
                      : prop == Prop::Top   ? control.top
                      : prop == Prop::Width ? control.width
                                            : control.height;
      field = FromScale(PropNumber(value));
      return PlaceControl(control);
    }
    case Prop::ForeColor:
      if (isTimer) break;
      control.foreColour = static_cast<Colour>(PropNumber(value));
      return ApplyColour(control);
    case Prop::FontName:
    case Prop::FontSize:
    case Prop::FontBold:
    case Prop::FontUnderline:
      if (isTimer) break;
      if (prop == Prop::FontName) control.font.name = PropText(value);
      if (prop == Prop::FontSize) control.font.size = PropNumber(value);
      if (prop == Prop::FontBold) control.font.bold = PropBool(value);
      if (prop == Prop::FontUnderline) control.font.underline = PropBool(value);
      return ApplyFont(control);
    case Prop::ToolTipText:
      if (isTimer) break;
      return widget->setToolTip(ToQString(value));
    case Prop::Visible:
      if (isTimer) break;
      return widget->setVisible(PropBool(value));
    case Prop::Alignment: {
      if (kind != ControlKind::Label) break;
      const int alignment = static_cast<int>(PropNumber(value));
      if (alignment < 0 || alignment > 2) {
        throw RuntimeError::InvalidProperty("Alignment " + std::to_string(alignment));
      }
      control.alignment = static_cast<Alignment>(alignment);
      return ApplyAlignment(control);
    }
    case Prop::Tag:
      control.tag = PropText(value);
      return;
    case Prop::Enabled:
      if (!isTimer) break;
      control.enabled = PropBool(value);
      if (control.enabled && control.design->interval > 0) {
        control.timer->start();
      } else {
        control.timer->stop();
      }
      return;
    default:
      break;
  }
  Fault("no property " + std::string(PropName(prop)) + " to set for " + control.design->name);
}

PropValue QtForm::GetControlProp(const Control& control, Prop prop) const {
  const ControlKind kind = control.design->kind;
  const QWidget* widget = control.widget;
  const bool isTimer = kind == ControlKind::Timer;
  switch (prop) {
    case Prop::Caption:
      if (kind == ControlKind::Label) return Text(static_cast<const QLabel*>(widget)->text());
      if (kind == ControlKind::Button) return Text(static_cast<const QPushButton*>(widget)->text());
      if (kind == ControlKind::TextBox) {
        return Text(static_cast<const QPlainTextEdit*>(widget)->toPlainText());
      }
      break;
    case Prop::Left:
      if (isTimer) break;
      return ToScale(control.left);
    case Prop::Top:
      if (isTimer) break;
      return ToScale(control.top);
    case Prop::Width:
      if (isTimer) break;
      return ToScale(control.width);
    case Prop::Height:
      if (isTimer) break;
      return ToScale(control.height);
    case Prop::ForeColor:
      if (isTimer) break;
      return static_cast<double>(control.foreColour.value_or(0));
    case Prop::FontName:
      if (isTimer) break;
      return control.font.name;
    case Prop::FontSize:
      if (isTimer) break;
      return control.font.size;
    case Prop::FontBold:
      if (isTimer) break;
      return control.font.bold;
    case Prop::FontUnderline:
      if (isTimer) break;
      return control.font.underline;
    case Prop::ToolTipText:
      if (isTimer) break;
      return Text(widget->toolTip());
    case Prop::Visible:
      if (isTimer) break;
      return !widget->isHidden();
    case Prop::Alignment:
      if (kind != ControlKind::Label) break;
      return static_cast<double>(control.alignment);
    case Prop::Tag:
      return control.tag;
    case Prop::Picture:
      if (kind != ControlKind::PictureBox) break;
      return control.picture;
    case Prop::Enabled:
      if (!isTimer) break;
      return control.enabled;
    default:
      break;
  }
  Fault("no property " + std::string(PropName(prop)) + " to read for " + control.design->name);
}

void QtForm::ApplyFont(Control& control) {
  QFont font(QString::fromStdString(control.font.name));
  font.setPointSizeF(control.font.size > 0 ? control.font.size : 1.0);
  font.setBold(control.font.bold);
  font.setUnderline(control.font.underline);
  control.widget->setFont(font);
}

// An unset colour leaves the palette's text colour.
void QtForm::ApplyColour(Control& control) {
  if (!control.foreColour) return;
  QPalette palette = control.widget->palette();
  const QColor colour = ToQColor(*control.foreColour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour);
  }
  control.widget->setPalette(palette);
}

void QtForm::ApplyAlignment(Control& control) {
  if (control.design->kind != ControlKind::Label) return;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (control.alignment == Alignment::Right) horizontal = Qt::AlignRight;
  if (control.alignment == Alignment::Center) horizontal = Qt::AlignHCenter;
  static_cast<QLabel*>(control.widget)->setAlignment(horizontal | Qt::AlignTop);
}

void QtForm::LoadPicture(std::string_view control, const std::string& path) {
  Current();
  QImage picture = ReadPictureFile(paths_.ToHost(path), path);
  if (control.empty()) {
    loaded_->client->SetPicture(std::move(picture));
    loaded_->picture = path;
    return;
  }
  Control& c = FindControl(control);
  if (c.design->kind != ControlKind::PictureBox) Fault("no picture for " + c.design->name);
  static_cast<PictureSurface*>(c.widget)->SetPicture(std::move(picture));
  c.picture = path;
}

}  // namespace pennon
