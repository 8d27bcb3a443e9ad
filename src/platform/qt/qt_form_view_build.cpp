// A window's creation from its model: the top-level widget, its menus and its controls.
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_access.h"
#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_screen_arrival.h"
#include "platform/qt/qt_units.h"
#include "platform/window_rules.h"

namespace pennon {
namespace {

Qt::WindowFlags WindowFlagsFor(const FormDesign& design) {
  Qt::WindowFlags flags = design.showInTaskbar ? Qt::Window : Qt::Tool;
  const WindowFrame frame = FrameOf(design);
  if (!frame.border) return flags | Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (frame.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (frame.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (frame.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

QColor BorderColour(const ControlDesign& design) {
  return design.borderColour ? ToQColor(*design.borderColour) : QColor(Qt::black);
}

}  // namespace

void QtFormView::Create() {
  const FormDesign& design = model_.Design();
  auto widgets = std::make_unique<Widgets>();
  auto* window = new QWidget(nullptr, WindowFlagsFor(design));
  widgets->window = window;
  AttachAccessible(window, *this);
  window->setWindowTitle(QString::fromStdString(model_.State().caption));
  // The icon is drawn once the window is on screen: the title bar and the task bar take it as well
  // a moment later, and drawing it first held up the window's first paint by most of a
  // millisecond.
  WhenWindowsAboutToShowReachTheScreen(window, [window, icon = design.icon] {
    window->setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture(icon))));
  });
  window->setMouseTracking(true);
  // The window itself takes the keys; the model's keyboard rules move the focus among the
  // controls, so no native control takes it by Tab.
  window->setFocusPolicy(Qt::StrongFocus);
  window->installEventFilter(this);

  widgets->client = new PictureSurface(window);
  widgets->client->setAutoFillBackground(true);
  if (design.backColour) {
    QPalette palette = widgets->client->palette();
    palette.setColor(QPalette::Window, ToQColor(*design.backColour));
    widgets->client->setPalette(palette);
  }
  widgets->client->setMouseTracking(true);
  widgets->client->installEventFilter(this);
  widgets->focusMark = new FocusMark(widgets->client);

  widgets->handle = RegisterHandle(window);
  widgets_ = std::move(widgets);
  RenewAccessible(widgets_->client);

  BuildMenus();
  for (const ControlDesign& control : design.controls) BuildControl(control);
  // Controls listed first lie in front; windowed controls (picture boxes, buttons, text boxes)
  // lie in front of the labels, shapes and pictures that the window draws itself.
  for (bool windowed : {false, true}) {
    for (auto it = design.controls.rbegin(); it != design.controls.rend(); ++it) {
      const bool isWindowed = it->kind == ControlKind::PictureBox ||
                              it->kind == ControlKind::Button || it->kind == ControlKind::TextBox;
      if (isWindowed != windowed) continue;
      if (QWidget* widget = widgets_->controls.at(it->name).widget) widget->raise();
    }
  }
  ApplyWindowGeometry();
}

void QtFormView::BuildMenus() {
  Widgets& widgets = *widgets_;
  for (const MenuDesign& menuDesign : model_.Design().menus) {
    const MenuState& state = model_.State().menus.at(menuDesign.name);
    auto* menu = new QMenu(QString::fromStdString(state.caption), widgets.window);
    menu->menuAction()->setVisible(state.visible);
    widgets.menus.emplace(menuDesign.name, menu);
    for (const MenuItemDesign& item : menuDesign.items) {
      if (item.name.empty()) {
        menu->addSeparator()->setVisible(item.visible);
        continue;
      }
      const MenuState& itemState = model_.State().menus.at(item.name);
      QAction* action = menu->addAction(QString::fromStdString(itemState.caption));
      action->setVisible(itemState.visible);
      widgets.items.emplace(item.name, action);
      connect(action, &QAction::triggered, this, [this, window = widgets.window, name = item.name] {
        if (IsCurrent(window)) model_.OnClick(name);
      });
    }
  }
  UpdateMenuBar();
}

void QtFormView::BuildControl(const ControlDesign& design) {
  Control control;
  if (design.kind == ControlKind::Timer) {
    control.timer = new QTimer(widgets_->window);
    control.timer->setTimerType(Qt::PreciseTimer);
    control.timer->setInterval(design.interval);
    connect(control.timer, &QTimer::timeout, this,
            [this, window = widgets_->window, name = design.name] {
              if (IsCurrent(window)) model_.OnTimer(name);
            });
    if (design.enabled && design.interval > 0) control.timer->start();
    widgets_->controls.emplace(design.name, control);
    return;
  }
  control.widget = MakeWidget(design);
  control.widget->setObjectName(QString::fromStdString(design.name));
  if (design.handCursor) control.widget->setCursor(Qt::PointingHandCursor);
  if (design.kind == ControlKind::PictureBox) control.handle = RegisterHandle(control.widget);
  widgets_->controls.emplace(design.name, control);
  ApplyToolTip(design.name);
  RenewAccessible(control.widget);
  ApplyFont(design.name);
  ApplyColour(design.name);
  ApplyAlignment(design.name);
  ApplyPlace(design.name);
  // Shown once placed: a widget shown before it has a size is first sized to its contents,
  // which lays out a label's text in the default font only to throw it away.
  control.widget->setVisible(design.visible);
}

QWidget* QtFormView::MakeWidget(const ControlDesign& design) {
  QWidget* client = widgets_->client;
  const QString caption = QString::fromStdString(design.caption);
  switch (design.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(client);
      label->setTextFormat(Qt::PlainText);  // texts from menu files are never markup
      label->setWordWrap(true);
      label->setText(caption);
      label->setMouseTracking(true);
      label->installEventFilter(this);
      if (design.backColour) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ToQColor(*design.backColour));
        label->setPalette(palette);
      }
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, client);
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &QPushButton::clicked, this,
              [this, window = widgets_->window, name = design.name] {
                if (IsCurrent(window)) model_.OnClick(name);
              });
      return button;
    }
    case ControlKind::TextBox: {
      auto* text = new QPlainTextEdit(client);
      text->setFocusPolicy(Qt::ClickFocus);
      text->installEventFilter(this);
      text->setPlainText(caption);
      text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      if (design.multiLine) text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      connect(text, &QPlainTextEdit::textChanged, this,
              [this, text, window = widgets_->window, name = design.name] {
                if (IsCurrent(window)) model_.OnTextEdited(name, text->toPlainText().toStdString());
              });
      return text;
    }
    case ControlKind::Shape:
      return new ShapeWidget(
          client, design.borderWidth, BorderColour(design),
          design.fillColour ? std::optional(ToQColor(*design.fillColour)) : std::nullopt);
    case ControlKind::Line:
      return new LineWidget(client, design.borderWidth, BorderColour(design));
    case ControlKind::Image: {
      auto* image = new PictureSurface(client);
      image->SetPicture(BuiltInPicture(design.image));
      image->setAttribute(Qt::WA_TransparentForMouseEvents);
      return image;
    }
    case ControlKind::PictureBox: {
      auto* box = new PictureSurface(client);
      if (!design.image.empty()) box->SetPicture(BuiltInPicture(design.image));
      box->setMouseTracking(true);
      box->installEventFilter(this);
      return box;
    }
    case ControlKind::Timer:
      break;
  }
  throw std::logic_error(model_.Name() + ": no widget for " + design.name);
}

}  // namespace pennon
