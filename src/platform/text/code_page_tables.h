// The single-byte Windows code pages as tables, for hosts without a converter of their own.
#pragma once

#include <array>

namespace pennon {

// The characters of the bytes 0x80 to 0xFF; 0 where the page leaves a byte undefined.
using SingleByteTable = std::array<char16_t, 128>;

// The table of a single-byte Windows code page (874, 1250 to 1258); null for any other.
const SingleByteTable* SingleByteCodePage(int codePage);

}  // namespace pennon
