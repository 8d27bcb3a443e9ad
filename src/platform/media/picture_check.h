// What a picture file's own structure tells before any decoder sees it. Decoders show what they
// have of a file cut short, and some take a size in a header at its word: Wine's JPEG decoder
// writes past its buffer for a frame of 60000 x 60000. The backends refuse such files first, as
// the menu's author must see them.
#pragma once

#include <cstdint>
#include <string_view>

namespace pennon {

// Larger sides are taken for a damaged header rather than a picture anyone would show.
inline constexpr std::int64_t kMaxPictureSide = 16384;
// Neither a file nor the picture decoded from it may take more memory than this; a larger file
// could not decode to a smaller picture anyway.
inline constexpr std::int64_t kMaxPictureMiB = 128;

enum class PictureFormat { kBmp, kJpeg, kGif, kPng, kIcon, kMetafile, kOther };

// The format by the file's signature.
PictureFormat PictureFormatOf(std::string_view bytes);

// Whether the file holds all that its structure calls for (BMP rows, the end marker after a
// JPEG's last scan, a GIF's first image's data) and claims no side beyond kMaxPictureSide (BMP,
// JPEG, GIF, PNG). Formats without a check here are left to their decoder.
bool PictureComplete(std::string_view bytes);

}  // namespace pennon
