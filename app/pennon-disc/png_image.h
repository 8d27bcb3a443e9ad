// PNG files of pictures drawn by the program: 8-bit RGBA, stored without compression, which
// every PNG reader takes and which keeps the writer small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pennon {

// The PNG file of a square picture `size` pixels wide, its pixels row by row, four bytes each
// (red, green, blue, alpha).
std::string EncodePng(int size, const std::vector<std::uint8_t>& rgba);

}  // namespace pennon
