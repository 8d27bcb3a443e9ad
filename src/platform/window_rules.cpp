#include "platform/window_rules.h"

namespace pennon {

WindowFrame FrameOf(const FormDesign& design) {
  if (design.border == BorderStyle::None) return {false, false, false, false};
  if (!design.controlBox) return {true, false, false, false};
  const bool single = design.border == BorderStyle::FixedSingle;
  return {true, true, single && design.minButton, single && design.maxButton};
}

bool TextBoxKeepsKey(Key key) {
  return key != Key::Tab && key != Key::BackTab && key != Key::Escape && key != Key::Help &&
         key != Key::ContextMenu;
}

}  // namespace pennon
