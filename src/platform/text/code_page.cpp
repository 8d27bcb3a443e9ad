#include "platform/text/code_page.h"

#include "platform/text/code_page_tables.h"
#include "platform/text/utf8_encode.h"

namespace pennon {

bool IsMenuCodePage(int codePage) {
  return codePage == 874 || codePage == 932 || codePage == 936 || codePage == 949 ||
         codePage == 950 || (codePage >= 1250 && codePage <= 1258);
}

std::optional<std::string> DecodeSingleByteCodePage(std::string_view bytes, int codePage) {
  const SingleByteTable* table = SingleByteCodePage(codePage);
  if (table == nullptr) return std::nullopt;
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80) {
      const char16_t mapped = (*table)[byte - 0x80];
      if (mapped != 0) {
        code = mapped;
      } else if (byte >= 0xA0) {
        code = kReplacementCharacter;
      }
    }
    AppendUtf8(out, code);
  }
  return out;
}

}  // namespace pennon
