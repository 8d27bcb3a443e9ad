// The device-independent bitmap parts shared by BMP files and the frames of an AVI movie.
#pragma once

#include <cstddef>
#include <string>

#include "media_writer.h"

namespace pennon::media::detail {

// Throws std::invalid_argument unless both are positive.
void check_size(int width, int height);
// Bytes in one row of 24-bit pixels, padded to a multiple of four.
std::size_t dib_stride(int width);
// A 40-byte BITMAPINFOHEADER for 24-bit bottom-up rows.
std::string bitmap_info_header(int width, int height);
// The rows, bottom row first, each in B G R order and padded to the stride.
std::string dib_pixels(int width, int height, const PixelFn& pixel);

}  // namespace pennon::media::detail
