#include "menufile/text_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pennon {
namespace {

struct Case {
  std::string bytes;
  std::string text;
};

void ExpectDecoded(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(DecodeMenuText(c.bytes), c.text);
  }
}

TEST(TextDecoding, ValidUtf8IsKeptWithoutItsByteOrderMark) {
  ExpectDecoded({
      {"", ""},
      {"Title=plain ASCII", "Title=plain ASCII"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xEF\xBB\xBFTitle=x", "Title=x"},
      {"\xEF\xBB\xBF", ""},
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},  // only a leading mark is dropped
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  });
}

TEST(TextDecoding, OtherBytesAreWindows1252) {
  ExpectDecoded({
      {"caf\xE9", "caf\xC3\xA9"},        // é
      {"\x80", "\xE2\x82\xAC"},          // €
      {"\x99", "\xE2\x84\xA2"},          // ™
      {"\x9F", "\xC5\xB8"},              // Ÿ
      {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},  // Š š
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},  // no-break space, ÿ
      {"\x81\x8D\x8F\x90\x9D",           // undefined in 1252: the C1 controls
       "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {std::string("a\0\xE9", 3), std::string("a\0\xC3\xA9", 4)},
  });
}

// One malformed sequence anywhere makes the whole file Windows-1252, valid UTF-8 parts included.
TEST(TextDecoding, MalformedUtf8MakesTheWholeFileWindows1252) {
  ExpectDecoded({
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},                      // "é" then a lone é byte
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                  // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // beyond U+10FFFF
      {"ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},                          // cut at the end
      {"\xEF\xBB\xBF\xE9", "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9"},          // the mark is kept as text
  });
}

}  // namespace
}  // namespace pennon
