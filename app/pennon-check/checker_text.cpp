/*
 * Shapes menu text and button numbers for use inside messages; lengths are counted in characters,
 * not bytes.
 */
#include "checker_text.h"

#include <cctype>

#include "menufile/key_table.h"
#include "menufile/utf8_text.h"

namespace pennon {

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 48;
  const std::string shown =
      CharCount(text) > kShown ? LeftChars(text, kShown) + "..." : std::string(text);
  return "'" + shown + "'";
}

std::string ButtonList(const std::vector<int>& buttons) {
  std::string text;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    text += i == 0 ? "" : i + 1 == buttons.size() ? " and " : ", ";
    text += buttons[i] == kExitButton ? "the exit button" : std::to_string(buttons[i]);
  }
  // Rising order means the exit button is first only when it stands alone; front() needs a
  // non-empty list.
  const bool numbers = buttons.front() != kExitButton;
  return numbers ? (buttons.size() > 1 ? "buttons " : "button ") + text : text;
}

}  // namespace pennon
