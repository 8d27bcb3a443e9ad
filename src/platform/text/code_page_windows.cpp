// Code pages on Windows: the system's own converter, as the program always read its files, with
// our tables where the system lacks a single-byte page.
#include <windows.h>

#include "platform/text/code_page.h"
#include "platform/text/utf8_encode.h"

namespace pennon {

int HostAnsiCodePage() {
  return static_cast<int>(GetACP());
}

std::optional<std::string> DecodeCodePage(std::string_view bytes, int codePage) {
  if (bytes.empty()) return std::string();
  const auto size = static_cast<int>(bytes.size());
  const auto page = static_cast<UINT>(codePage);
  const int length = MultiByteToWideChar(page, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return DecodeSingleByteCodePage(bytes, codePage);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(page, 0, bytes.data(), size, wide.data(), length);
  return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace pennon
