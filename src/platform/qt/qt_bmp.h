// The most common kind of BMP decoded without Qt's general decoder, which converts each pixel
// through the colour masks of every kind it reads and takes several milliseconds for a window's
// backdrop, before the window's first paint.
#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace pennon {

// A BMP with the plain information header, 24 bits per pixel and no compression, rows bottom up
// or top down, complete: the picture exactly as Qt's decoder gives it (32-bit RGB, the file's
// resolution). Nothing for any other file, which Qt's decoder reads.
std::optional<QImage> DecodePlainBmp(std::string_view bytes);

}  // namespace pennon
