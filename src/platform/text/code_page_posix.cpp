// Code pages where the C library is glibc's (or another with iconv): the single-byte pages from
// our tables, which decode alike on every host and never compose neighbouring characters as
// some converters do for 1255 and 1258; the double-byte pages through iconv, whose tables are
// far larger than we would want to carry.
#include <iconv.h>

#include <cerrno>

#include "platform/text/code_page.h"
#include "platform/text/utf8_encode.h"

namespace pennon {
namespace {

std::optional<std::string> DecodeWithIconv(std::string_view bytes, int codePage) {
  const std::string name = "CP" + std::to_string(codePage);
  iconv_t converter = iconv_open("UTF-8", name.c_str());
  // iconv_open answers a failure with the handle -1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::string buffer(4096, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* to = buffer.data();
    std::size_t toLeft = buffer.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
    out.append(buffer.data(), buffer.size() - toLeft);
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // An invalid or cut-off sequence: one replacement character for its first byte.
    AppendUtf8(out, kReplacementCharacter);
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  return out;
}

}  // namespace

int HostAnsiCodePage() {
  return 1252;
}

std::optional<std::string> DecodeCodePage(std::string_view bytes, int codePage) {
  if (std::optional<std::string> text = DecodeSingleByteCodePage(bytes, codePage)) return text;
  if (!IsMenuCodePage(codePage)) return std::nullopt;
  return DecodeWithIconv(bytes, codePage);
}

}  // namespace pennon
