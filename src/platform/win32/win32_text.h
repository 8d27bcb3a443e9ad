// Text between the program's UTF-8 and the UTF-16 that the Windows calls take.
#pragma once

#include <string>
#include <string_view>

namespace pennon {

// Invalid UTF-8 becomes U+FFFD.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace pennon
