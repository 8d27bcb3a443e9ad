/*
 * Works out the index of the control that a key press moves the focus to, without changing
 * anything itself. Tab order and letter searches go round the list by index arithmetic, while
 * arrows score the candidates by distance. `current`, when given, must be a valid index into the
 * list.
 */
#include "platform/focus_order.h"

#include <cmath>
#include <limits>

#include "platform/text/utf8_encode.h"

namespace pennon {
namespace {

// The first character of a caption after leading blanks; 0 for none.
char32_t FirstCharacter(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  std::size_t length = 0;
  return FirstCodePoint(text.substr(start), length);
}

// Capital letters of the Latin, Greek and Cyrillic alphabets as their small letters; enough
// for a caption's first letter, without a locale.
char32_t SmallLetter(char32_t c) {
  // The two excluded codes lie inside the ranges but are no capitals: 0xD7 is the multiplication
  // sign and 0x3A2 is unassigned.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
      (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
    return c + 0x20;
  }
  // This Cyrillic block lies 0x50 from its small letters, not 0x20: U+0401 becomes U+0451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

double CentreX(const FocusCandidate& c) {
  return c.left + c.width / 2;
}

double CentreY(const FocusCandidate& c) {
  return c.top + c.height / 2;
}

// The distance from the control's edge on the side of the key to a point beyond it.
double Beyond(const FocusCandidate& from, Key key, double x, double y) {
  switch (key) {
    case Key::Left:
      return from.left - x;
    case Key::Right:
      return x - (from.left + from.width);
    case Key::Up:
      return from.top - y;
    default:
      return y - (from.top + from.height);
  }
}

std::optional<std::size_t> Nearest(const std::vector<FocusCandidate>& candidates,
                                   std::size_t current, Key key) {
  const FocusCandidate& from = candidates[current];
  const bool across = key == Key::Left || key == Key::Right;
  std::optional<std::size_t> best;
  double bestScore = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const double x = CentreX(candidates[i]);
    const double y = CentreY(candidates[i]);
    const double along = Beyond(from, key, x, y);
    // Zero or less means the centre is not past the edge, so it does not lie on the key's side.
    if (i == current || along <= 0) continue;
    const double off = across ? y - CentreY(from) : x - CentreX(from);
    // A centre 300 ahead and in line scores 300; one 100 ahead but 150 aside scores 400 and loses.
    const double score = along + 2 * std::abs(off);
    // Strictly less, so of equal scores the earlier in tab order wins.
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace

std::optional<std::size_t> NextFocus(const std::vector<FocusCandidate>& candidates,
                                     std::optional<std::size_t> current, const KeyPress& key) {
  const std::size_t count = candidates.size();
  if (count == 0) return std::nullopt;
  switch (key.key) {
    case Key::Tab:
      return current ? (*current + 1) % count : 0;
    case Key::BackTab:
      // Adding `count` first keeps the unsigned value from wrapping below zero: with four
      // candidates, 0 goes to (0 + 3) % 4 = 3.
      return current ? (*current + count - 1) % count : count - 1;
    case Key::Home:
      return 0;
    case Key::End:
      return count - 1;
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
      return current ? Nearest(candidates, *current, key.key) : 0;
    case Key::Letter: {
      const char32_t wanted = SmallLetter(key.letter);
      const std::size_t start = current ? *current + 1 : 0;
      // The search starts after the focused control and reaches that control last, so repeated
      // presses cycle through the matches and a lone match keeps the focus.
      for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (start + k) % count;
        if (SmallLetter(FirstCharacter(candidates[i].caption)) == wanted) return i;
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace pennon
