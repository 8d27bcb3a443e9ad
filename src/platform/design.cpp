#include "platform/design.h"

#include <utility>

namespace pennon {

ControlDesign LabelDesign(std::string name, double left, double top, double width, double height,
                          std::string caption, FontSpec font) {
  ControlDesign c;
  c.kind = ControlKind::Label;
  c.name = std::move(name);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = std::move(caption);
  c.font = std::move(font);
  return c;
}

}  // namespace pennon
