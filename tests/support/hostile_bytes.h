// Media files built byte by byte for the hostile-media tests: small valid pictures and movies, and
// the ways of breaking them (cut short, a field overwritten, a size that lies).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "media_writer.h"

namespace pennon::test {

// A 4-colour GIF of `width` x `height` pixels, every pixel coded on its own (a clear code before
// each), so that the LZW stream needs no table.
std::string Gif(int width, int height);
// The colour of pixel (x, y) of the gradient that the test pictures show.
media::Rgb Gradient(int x, int y, int width, int height);
// A 24-bit BMP of a colour gradient.
std::string Bmp(int width, int height);
// An uncompressed AVI of colour bars with a PCM sound track, 25 frames a second.
std::string Avi(int width, int height, int frames);

// Overwrites `length` (2 or 4) bytes at `pos` with `value`, little-endian or big-endian.
void PutLittleAt(std::string& bytes, std::size_t pos, std::uint32_t value, int length);
void PutBigAt(std::string& bytes, std::size_t pos, std::uint32_t value, int length);
std::uint32_t LittleAt(const std::string& bytes, std::size_t pos);

// Where `what` first occurs in `bytes`; throws when it does not.
std::size_t Offset(const std::string& bytes, std::string_view what);

// A PNG with the size in its header replaced, the header's checksum made right again.
std::string PngWithSize(std::string png, std::uint32_t width, std::uint32_t height);

// The path by which a menu written on Windows names `file` in `folder` of its disc on drive D:
// (backslashes, capitals), which the tests map to a host folder of lower-case names.
std::string AuthoredPath(const std::string& folder, const std::string& file);

// Writes `bytes` to `file`, making its folder; throws when it cannot.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace pennon::test
