// The window's interfaces for assistive technology, made by a factory that Qt asks first.
#include "platform/qt/qt_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_form_view.h"

namespace pennon {
namespace {

// The top-level widget's property that names its view.
constexpr char kViewProperty[] = "pennonFormView";

QtFormView* ViewOf(const QWidget* widget) {
  return qobject_cast<QtFormView*>(widget->window()->property(kViewProperty).value<QObject*>());
}

// An interface that asks the view at each call, so that it follows the model's state; it falls
// back on Qt's answers once the window is unloaded.
class FormPart : public QAccessibleWidget {
 public:
  FormPart(QWidget* widget, QAccessible::Role role, QtFormView& view)
      : QAccessibleWidget(widget, role), view_(&view) {}

 protected:
  QtFormView* View() const {
    return view_ && view_->Window() == widget()->window() ? view_.data() : nullptr;
  }

 private:
  QPointer<QtFormView> view_;
};

// A widget whose accessible children are the widgets it lists, the visible ones only.
class ListingPart : public FormPart {
 public:
  using FormPart::FormPart;

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

 protected:
  virtual std::vector<QWidget*> Children() const = 0;
};

// The window: a frame named by its caption (Qt's name of a window), holding its menu bar while
// it shows and its client area; its focused child is the model's focused control.
class WindowPart final : public ListingPart {
 public:
  WindowPart(QWidget* widget, QtFormView& view) : ListingPart(widget, QAccessible::Window, view) {}

  QAccessibleInterface* focusChild() const override {
    const QtFormView* view = View();
    if (view == nullptr || view->Model().Focused().empty()) return QAccessibleWidget::focusChild();
    return QAccessible::queryAccessibleInterface(view->ControlWidget(view->Model().Focused()));
  }

 protected:
  std::vector<QWidget*> Children() const override {
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !child->isHidden()) children.push_back(child);
    }
    return children;
  }
};

// The client area: its children are the visible controls (the focus mark is none).
class ClientPart final : public ListingPart {
 public:
  ClientPart(QWidget* widget, QtFormView& view) : ListingPart(widget, QAccessible::Client, view) {}

 protected:
  std::vector<QWidget*> Children() const override {
    const QtFormView* view = View();
    return view != nullptr ? view->VisibleControlWidgets() : std::vector<QWidget*>{};
  }
};

// A control that takes the keyboard focus: a push button or a link, named by its caption and
// described by its tool tip. Pressing it runs its click sequence; focusing it moves the model's
// focus, as a key does.
class FocusablePart final : public FormPart {
 public:
  FocusablePart(QWidget* widget, QtFormView& view, std::string name)
      : FormPart(widget, QAccessible::PushButton, view), name_(std::move(name)) {}

  QAccessible::Role role() const override {
    const QtFormView* view = View();
    if (view == nullptr) return QAccessibleWidget::role();
    return view->Model().FindDesign(name_)->focusRole == FocusRole::Link ? QAccessible::Link
                                                                         : QAccessible::PushButton;
  }

  QString text(QAccessible::Text kind) const override {
    const QtFormView* view = View();
    if (view == nullptr) return QAccessibleWidget::text(kind);
    const ControlState& control = view->Model().Control(name_);
    if (kind == QAccessible::Name) return QString::fromStdString(control.caption);
    if (kind == QAccessible::Description) return QString::fromStdString(control.toolTip);
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QtFormView* view = View();
    if (view == nullptr) return state;
    state.focusable = true;
    state.focused = view->Model().Focused() == name_;
    return state;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

  void doAction(const QString& action) override {
    QtFormView* view = View();
    if (view == nullptr) return;
    if (action == pressAction()) {
      view->ActivateLater(name_);
    } else if (action == setFocusAction()) {
      view->Model().OnFocus(name_);
    }
  }

  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  std::string name_;
};

QAccessibleInterface* MakePart(const QString& /*className*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  QtFormView* view = ViewOf(widget);
  if (view == nullptr) return nullptr;
  if (widget->isWindow()) return new WindowPart(widget, *view);
  if (view->Window() != widget->window()) return nullptr;
  if (widget == view->ClientArea()) return new ClientPart(widget, *view);
  std::string name = view->ControlOf(widget);
  if (name.empty() || !view->Model().FindDesign(name)->tabIndex) return nullptr;
  return new FocusablePart(widget, *view, std::move(name));
}

}  // namespace

void AttachAccessible(QWidget* window, QtFormView& view) {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(MakePart), true);
  window->setProperty(kViewProperty, QVariant::fromValue(static_cast<QObject*>(&view)));
}

void RenewAccessible(QWidget* widget) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace pennon
