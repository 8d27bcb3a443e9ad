// Window handles handed out by the Qt backend.
#include "platform/qt/qt_handles.h"

#include <QPointer>
#include <QWidget>
#include <map>

namespace pennon {
namespace {

std::map<std::int64_t, QPointer<QWidget>>& Handles() {
  static std::map<std::int64_t, QPointer<QWidget>> handles;
  return handles;
}

}  // namespace

std::int64_t RegisterHandle(QWidget* widget) {
  static std::int64_t next = 0x10000;
  const std::int64_t handle = next;
  next += 4;
  Handles()[handle] = widget;
  QObject::connect(widget, &QObject::destroyed, [handle] { Handles().erase(handle); });
  return handle;
}

QWidget* WidgetForHandle(std::int64_t handle) {
  auto found = Handles().find(handle);
  return found == Handles().end() ? nullptr : found->second.data();
}

}  // namespace pennon
