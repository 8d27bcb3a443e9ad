// Turns a menu file's bytes into UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace pennon {

// Valid UTF-8 is kept, the bytes taken over as they are (a leading byte-order mark dropped);
// anything else is read as Windows-1252.
std::string DecodeMenuText(std::string bytes);

}  // namespace pennon
