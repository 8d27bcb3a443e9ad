// A window's creation from its design table: the top-level widget, its menus and its controls.
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "platform/dispatch.h"
#include "platform/qt/qt_drawn_widgets.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_units.h"

namespace pennon {
namespace {

Qt::WindowFlags WindowFlagsFor(const FormDesign& design) {
  Qt::WindowFlags flags = design.showInTaskbar ? Qt::Window : Qt::Tool;
  if (design.border == BorderStyle::None) return flags | Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!design.controlBox) return flags;  // without the control menu there are no buttons either
  flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (design.border == BorderStyle::FixedSingle) {
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

QColor BorderColour(const ControlDesign& design) {
  return design.borderColour ? ToQColor(*design.borderColour) : QColor(Qt::black);
}

}  // namespace

void QtForm::Build() {
  auto state = std::make_unique<State>();
  const double tpp = TwipsPerPixel();
  state->width = design_.width;
  state->height = design_.height;
  auto* window = new QWidget(nullptr, WindowFlagsFor(design_));
  state->window = window;
  window->setWindowTitle(QString::fromStdString(design_.caption));
  window->setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture(design_.icon))));
  window->setMouseTracking(true);
  window->installEventFilter(this);

  state->client = new PictureSurface(window);
  state->client->setAutoFillBackground(true);
  if (design_.backColour) {
    QPalette palette = state->client->palette();
    palette.setColor(QPalette::Window, ToQColor(*design_.backColour));
    state->client->setPalette(palette);
  }
  state->client->setMouseTracking(true);
  state->client->installEventFilter(this);

  state->menuBar = new QMenuBar(window);
  state->menuBar->setNativeMenuBar(false);
  state->handle = RegisterHandle(window);

  loaded_ = std::move(state);
  ++generation_;
  if (design_.clientSize) {
    loaded_->width = design_.width + FramePixelsWide() * tpp;
    loaded_->height = design_.height + FramePixelsHigh() * tpp;
  }
  BuildMenus();
  for (const ControlDesign& control : design_.controls) BuildControl(control);
  // Controls listed first lie in front; windowed controls (picture boxes, buttons, text boxes)
  // lie in front of the labels, shapes and pictures that the window draws itself.
  for (bool windowed : {false, true}) {
    for (auto it = design_.controls.rbegin(); it != design_.controls.rend(); ++it) {
      const bool isWindowed = it->kind == ControlKind::PictureBox ||
                              it->kind == ControlKind::Button || it->kind == ControlKind::TextBox;
      if (isWindowed != windowed) continue;
      if (QWidget* widget = loaded_->controls.at(it->name).widget) widget->raise();
    }
  }
  ApplyWindowGeometry();
}

void QtForm::BuildMenus() {
  State& state = *loaded_;
  for (const MenuDesign& menuDesign : design_.menus) {
    auto* menu = state.menuBar->addMenu(QString::fromStdString(menuDesign.caption));
    menu->menuAction()->setVisible(menuDesign.visible);
    state.menus.emplace(menuDesign.name, menu);
    for (const MenuItemDesign& item : menuDesign.items) {
      if (item.name.empty()) {
        menu->addSeparator()->setVisible(item.visible);
        continue;
      }
      QAction* action = menu->addAction(QString::fromStdString(item.caption));
      action->setVisible(item.visible);
      state.items.emplace(item.name, action);
      connect(action, &QAction::triggered, this, [this, window = state.window, name = item.name] {
        if (IsCurrent(window)) Raise([&] { events_.Click(name); });
      });
    }
  }
  UpdateMenuBar();
}

void QtForm::BuildControl(const ControlDesign& design) {
  Control control;
  control.design = &design;
  control.left = design.left;
  control.top = design.top;
  control.width = design.width;
  control.height = design.height;
  control.font = design.font;
  control.foreColour = design.foreColour;
  control.alignment = design.alignment;
  control.tag = design.tag;
  control.enabled = design.enabled;
  if (design.kind == ControlKind::Timer) {
    control.timer = new QTimer(loaded_->window);
    control.timer->setTimerType(Qt::PreciseTimer);
    control.timer->setInterval(design.interval);
    connect(control.timer, &QTimer::timeout, this,
            [this, window = loaded_->window, name = design.name] {
              if (IsCurrent(window)) Raise([&] { events_.Timer(name); });
            });
    if (design.enabled && design.interval > 0) control.timer->start();
  } else {
    control.widget = MakeWidget(design);
    control.widget->setObjectName(QString::fromStdString(design.name));
    control.widget->setToolTip(QString::fromStdString(design.toolTip));
    if (design.handCursor) control.widget->setCursor(Qt::PointingHandCursor);
    if (design.kind == ControlKind::PictureBox) control.handle = RegisterHandle(control.widget);
    ApplyFont(control);
    ApplyColour(control);
    ApplyAlignment(control);
  }
  auto [it, added] = loaded_->controls.emplace(design.name, std::move(control));
  if (!added) Fault("two controls named " + design.name);
  PlaceControl(it->second);
  // Shown once placed: a widget shown before it has a size is first sized to its contents,
  // which lays out a label's text in the default font only to throw it away.
  if (it->second.widget) it->second.widget->setVisible(design.visible);
}

QWidget* QtForm::MakeWidget(const ControlDesign& design) {
  QWidget* client = loaded_->client;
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
      connect(button, &QPushButton::clicked, this,
              [this, window = loaded_->window, name = design.name] {
                if (IsCurrent(window)) Raise([&] { events_.Click(name); });
              });
      ConnectKeys(button, design);
      return button;
    }
    case ControlKind::TextBox: {
      auto* text = new QPlainTextEdit(client);
      text->setPlainText(caption);
      text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      if (design.multiLine) text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
  Fault("no widget for " + design.name);
}

// Enter presses the default button and Esc the cancel button, wherever the focus is.
void QtForm::ConnectKeys(QWidget* button, const ControlDesign& design) {
  std::vector<QKeySequence> keys;
  if (design.isDefault)
    keys.insert(keys.end(), {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  if (design.isCancel) keys.emplace_back(Qt::Key_Escape);
  auto* push = static_cast<QPushButton*>(button);
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, loaded_->window);
    connect(shortcut, &QShortcut::activated, push, [push] {
      if (push->isVisible()) push->click();
    });
  }
}

}  // namespace pennon
