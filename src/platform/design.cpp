#include "platform/design.h"

#include <utility>

namespace pennon {

ControlDesign ControlAt(ControlKind kind, std::string name, double left, double top, double width,
                        double height) {
  ControlDesign c;
  c.kind = kind;
  c.name = std::move(name);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

ControlDesign LabelDesign(std::string name, double left, double top, double width, double height,
                          std::string caption, FontSpec font) {
  ControlDesign c = ControlAt(ControlKind::Label, std::move(name), left, top, width, height);
  c.caption = std::move(caption);
  c.font = std::move(font);
  return c;
}

}  // namespace pennon
