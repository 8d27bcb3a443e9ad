// The trace's text quoting.
#include <gtest/gtest.h>

#include "platform/trace/trace.h"

namespace pennon {
namespace {

TEST(TraceQuote, EscapesAsInC) {
  struct Case {
    // A std::string, because one case holds a zero byte: the explicit length 9 keeps "nul", the
    // zero, "bell" and \x07, where a plain literal would end after "nul".
    std::string text;
    const char* quoted;
  } cases[] = {
      {"", "\"\""},
      {"D:\\menu\\setup.exe", "\"D:\\\\menu\\\\setup.exe\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\r\nb\tc", "\"a\\r\\nb\\tc\""},
      {std::string("nul\0bell\x07", 9), "\"nul\\x00bell\\x07\""},
      {"del\x7F", "\"del\\x7F\""},
      {"caf\xC3\xA9 \xE2\x82\xAC", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
  };
  for (const Case& c : cases) EXPECT_EQ(TraceQuote(c.text), c.quoted);
}

}  // namespace
}  // namespace pennon
