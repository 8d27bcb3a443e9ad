#include "menufile/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pennon {
namespace {

// "a", "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes).
const std::string kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";

TEST(Utf8Text, CharCountCountsCodePoints) {
  struct Case {
    std::string text;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"", 0}, {"abc", 3}, {"\xC3\xA9", 1}, {kMixed, 4}, {std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(CharCount(c.text), c.count);
  }
}

TEST(Utf8Text, LeftRightMidCutAtCharacterBoundaries) {
  struct Case {
    std::size_t n;
    std::string left, right, mid;
  };
  const std::vector<Case> cases = {
      {0, "", "", kMixed},
      {1, "a", "\xF0\x9F\x98\x80", kMixed},
      {2, "a\xC3\xA9", "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {3, "a\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {4, kMixed, kMixed, "\xF0\x9F\x98\x80"},
      {5, kMixed, kMixed, ""},
      {99, kMixed, kMixed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(LeftChars(kMixed, c.n), c.left);
    EXPECT_EQ(RightChars(kMixed, c.n), c.right);
    EXPECT_EQ(MidChars(kMixed, c.n), c.mid);
  }
}

// Malformed input is never produced by decoding, but must not be read beyond its end. Each text
// lives in a buffer of exactly its size so that the sanitizer sees any overrun.
TEST(Utf8Text, MalformedInputStaysInBounds) {
  struct Case {
    std::string text;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"\xE2\x82", 1},       // a three-byte character cut short
      {"a\xF0\x9F\x98", 2},  // a four-byte character cut short at the end
      {"\x80\x80", 2},       // stray continuation bytes
      {"\xFF\xFE", 2},       // bytes that never begin a character
      {"\xC3"
       "a",
       2},                          // a lead byte followed by a plain character
      {"\xE2\x82\xAC\x82\xAC", 3},  // a whole character, then two stray continuation bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const std::vector<char> buffer(c.text.begin(), c.text.end());
    const std::string_view text(buffer.data(), buffer.size());
    EXPECT_EQ(CharCount(text), c.count);
    EXPECT_EQ(LeftChars(text, c.count + 1), c.text);
    EXPECT_EQ(RightChars(text, c.count), c.text);
    EXPECT_EQ(MidChars(text, c.count + 1), "");
    EXPECT_EQ(LeftChars(text, c.count - 1) + RightChars(text, 1), c.text);
  }
}

}  // namespace
}  // namespace pennon
