// Window handles: numbers handed out for the program's windows and picture boxes, mapped back to
// their widgets by whoever receives them (the multimedia device draws a movie into a handle).
#pragma once

#include <cstdint>

class QWidget;

namespace pennon {

// A new handle for the widget; it maps to nothing once the widget is destroyed.
std::int64_t RegisterHandle(QWidget* widget);

// The widget of a handle, or nullptr for an unknown handle or a destroyed widget.
QWidget* WidgetForHandle(std::int64_t handle);

}  // namespace pennon
