// Where each navigation key moves the focus, on two columns of labels as menus lay them out.
#include "platform/focus_order.h"

#include <gtest/gtest.h>

#include <string>

namespace pennon {
namespace {

constexpr std::optional<std::size_t> kNone;

// Left column: 0 "Install", 1 "Read me", 2 "  índice"; right column, a little lower and wider:
// 3 "Browse", 4 "ÍNDICE", 5 "Quit".
std::vector<FocusCandidate> TwoColumns() {
  return {
      {360, 960, 3735, 495, "Install"},   {360, 1680, 3735, 495, "Read me"},
      {360, 2400, 3735, 495, "  índice"}, {4920, 1000, 3975, 495, "Browse"},
      {4920, 1720, 3975, 495, "ÍNDICE"},  {4920, 2440, 3975, 495, "Quit"},
  };
}

KeyPress Letter(char32_t c) {
  return {Key::Letter, c};
}

TEST(FocusOrder, EveryKeyFromEveryStart) {
  struct Case {
    std::optional<std::size_t> from;
    KeyPress key;
    std::optional<std::size_t> to;
  } cases[] = {
      // Tab and Shift+Tab go round; without a focus they start at either end.
      {kNone, {Key::Tab}, 0},
      {4, {Key::Tab}, 5},
      {5, {Key::Tab}, 0},
      {kNone, {Key::BackTab}, 5},
      {0, {Key::BackTab}, 5},
      {3, {Key::BackTab}, 2},
      {2, {Key::Home}, 0},
      {kNone, {Key::End}, 5},
      // Arrows: the nearest in the direction; nothing beyond the edge.
      {0, {Key::Down}, 1},
      {1, {Key::Right}, 4},
      {4, {Key::Left}, 1},
      {3, {Key::Down}, 4},
      {5, {Key::Up}, 4},
      {0, {Key::Up}, kNone},
      {3, {Key::Right}, kNone},
      {2, {Key::Down}, kNone},
      {kNone, {Key::Up}, 0},
      // A letter: the next caption after the focus that starts with it, round the order,
      // ignoring case and leading blanks, in other alphabets too.
      {kNone, Letter(U'r'), 1},
      {kNone, Letter(U'R'), 1},
      {1, Letter(U'r'), 1},
      {kNone, Letter(U'Í'), 2},
      {2, Letter(U'í'), 4},
      {4, Letter(U'í'), 2},
      {0, Letter(U'z'), kNone},
      {0, Letter(U' '), kNone},
      // Keys that move no focus.
      {0, {Key::Enter}, kNone},
      {0, {Key::Escape}, kNone},
  };
  const std::vector<FocusCandidate> candidates = TwoColumns();
  for (const Case& c : cases) {
    EXPECT_EQ(NextFocus(candidates, c.from, c.key), c.to)
        << "from " << (c.from ? std::to_string(*c.from) : "none") << " key "
        << static_cast<int>(c.key.key) << " letter " << static_cast<unsigned>(c.key.letter);
  }
}

TEST(FocusOrder, NothingToFocusAndOneToFocus) {
  for (Key key : {Key::Tab, Key::BackTab, Key::Home, Key::Down}) {
    EXPECT_EQ(NextFocus({}, kNone, {key}), kNone);
  }
  const std::vector<FocusCandidate> one = {{0, 0, 100, 100, "Only"}};
  EXPECT_EQ(NextFocus(one, 0, {Key::Tab}), 0u);
  EXPECT_EQ(NextFocus(one, 0, {Key::Right}), kNone);
  EXPECT_EQ(NextFocus(one, 0, Letter(U'o')), 0u);
}

TEST(FocusOrder, CaptionsThatAreNoText) {
  // Empty, blank and broken captions match no letter, and take no letter's place.
  const std::vector<FocusCandidate> odd = {
      {0, 0, 10, 10, ""}, {0, 20, 10, 10, "   "}, {0, 40, 10, 10, "\xC3"}, {0, 60, 10, 10, "ok"}};
  EXPECT_EQ(NextFocus(odd, kNone, Letter(U'o')), 3u);
  EXPECT_EQ(NextFocus(odd, kNone, Letter(0xC3)), kNone);
}

}  // namespace
}  // namespace pennon
