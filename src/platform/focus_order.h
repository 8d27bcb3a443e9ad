// Where a navigation key moves the keyboard focus among a window's focusable controls.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace pennon {

// A visible control that takes the focus: its rectangle in twips and its caption.
struct FocusCandidate {
  double left = 0, top = 0, width = 0, height = 0;
  std::string_view caption;
};

// The candidate a key moves the focus to, from `current` (none: nothing has the focus yet), or
// none when the key moves nothing. The candidates come in tab order. Tab and Shift+Tab go round
// that order; Home and End go to its ends; an arrow goes to the nearest candidate whose centre
// lies beyond the focused control's edge on that side, a step off the key's line weighing twice
// a step along it; a letter goes to the
// next candidate, round the order, whose caption starts with it, ignoring leading blanks and
// letter case. Without a focus, an arrow goes to the first candidate.
std::optional<std::size_t> NextFocus(const std::vector<FocusCandidate>& candidates,
                                     std::optional<std::size_t> current, const KeyPress& key);

}  // namespace pennon
