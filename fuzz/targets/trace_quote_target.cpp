// The trace's quoting: its output holds no control character, and reading its escapes back gives
// the text that was quoted.
#include <string>

#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "platform/trace/trace.h"

namespace pennon::fuzz {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text a quoted trace string stands for; aborts on an escape the trace never writes.
std::string Unquote(std::string_view quoted) {
  PENNON_FUZZ_CHECK(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
  quoted = quoted.substr(1, quoted.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    const char c = quoted[i];
    PENNON_FUZZ_CHECK(c != '"');
    if (c != '\\') {
      text += c;
      continue;
    }
    PENNON_FUZZ_CHECK(i + 1 < quoted.size());
    const char e = quoted[++i];
    if (e == '\\' || e == '"') {
      text += e;
    } else if (e == 'r') {
      text += '\r';
    } else if (e == 'n') {
      text += '\n';
    } else if (e == 't') {
      text += '\t';
    } else {
      PENNON_FUZZ_CHECK(e == 'x' && i + 2 < quoted.size());
      const int high = HexDigit(quoted[i + 1]), low = HexDigit(quoted[i + 2]);
      PENNON_FUZZ_CHECK(high >= 0 && low >= 0);
      text += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return text;
}

}  // namespace

void FuzzTraceQuote(std::string_view data) {
  const std::string quoted = TraceQuote(data);
  for (const char c : quoted) {
    const auto byte = static_cast<unsigned char>(c);
    PENNON_FUZZ_CHECK(byte >= 0x20 && byte != 0x7F);
  }
  PENNON_FUZZ_CHECK(Unquote(quoted) == data);
}

}  // namespace pennon::fuzz
