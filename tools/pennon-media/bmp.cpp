// 24-bit uncompressed BMP pictures and the gradient that fills them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "bitmap_info.h"
#include "byte_writer.h"
#include "media_writer.h"
#include "menufile/conversions.h"
#include "platform/runtime_error.h"

namespace pennon::media {
namespace {

std::uint8_t blend(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Rgb blend(Rgb a, Rgb b, double t) {
  return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t)};
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

namespace detail {

void check_size(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("width and height must be positive");
}

std::size_t dib_stride(int width) {
  return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

std::string bitmap_info_header(int width, int height) {
  std::string out;
  put_u32(out, 40);
  put_u32(out, static_cast<std::uint32_t>(width));
  put_u32(out, static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
  put_u16(out, 1);                                   // planes
  put_u16(out, 24);                                  // bits per pixel
  put_u32(out, 0);                                   // BI_RGB
  put_u32(out, static_cast<std::uint32_t>(dib_stride(width) * static_cast<std::size_t>(height)));
  put_u32(out, 3780);  // 96 dpi in pixels per metre
  put_u32(out, 3780);
  put_u32(out, 0);
  put_u32(out, 0);
  return out;
}

std::string dib_pixels(int width, int height, const PixelFn& pixel) {
  const std::size_t stride = dib_stride(width);
  std::string out;
  out.reserve(stride * static_cast<std::size_t>(height));
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t row_start = out.size();
    for (int x = 0; x < width; ++x) {
      const Rgb c = pixel(x, y);
      out.push_back(static_cast<char>(c.b));
      out.push_back(static_cast<char>(c.g));
      out.push_back(static_cast<char>(c.r));
    }
    out.resize(row_start + stride, '\0');
  }
  return out;
}

}  // namespace detail

Rgb rgb_from_hex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  std::uint8_t channel[3]{};
  bool valid = hex.size() == 6;
  for (std::size_t i = 0; valid && i < 3; ++i) {
    const int high = hex_digit(hex[2 * i]);
    const int low = hex_digit(hex[2 * i + 1]);
    valid = high >= 0 && low >= 0;
    channel[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  if (!valid)
    throw std::invalid_argument("colour must be RRGGBB in hexadecimal: " + std::string(hex));
  return {channel[0], channel[1], channel[2]};
}

Rgb rgb_from_colour_argument(std::string_view text) {
  const std::string_view digits = text.starts_with('#') ? text.substr(1) : text;
  if (digits.size() == 6 && std::ranges::all_of(digits, [](char c) { return hex_digit(c) >= 0; })) {
    return rgb_from_hex(text);
  }
  std::int32_t number = -1;
  try {
    number = ToLongStrict(text);
  } catch (const RuntimeError&) {
    number = -1;  // not a number, or beyond 32 bits
  }
  if (number < 0 || number > 0xFFFFFF) {
    throw std::invalid_argument(
        "colour must be RRGGBB in hexadecimal, or a number from 0 to 16777215 whose bytes run "
        "blue, green, red as in a menu file (255 or &HFF0000): " +
        std::string(text));
  }
  const auto byte = [number](int shift) { return static_cast<std::uint8_t>(number >> shift); };
  return {byte(0), byte(8), byte(16)};
}

PixelFn vertical_gradient(Rgb top, Rgb bottom, int height, Stripes stripes) {
  return [=](int x, int y) {
    const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
    const Rgb base = blend(top, bottom, t);
    const bool on_stripe = stripes.period > 1 && (x + y) % stripes.period < stripes.period / 2;
    return on_stripe ? blend(base, stripes.color, stripes.mix) : base;
  };
}

std::string bmp(int width, int height, const PixelFn& pixel) {
  detail::check_size(width, height);
  const std::string info = detail::bitmap_info_header(width, height);
  const std::string pixels = detail::dib_pixels(width, height, pixel);
  const std::uint32_t offset = 14 + static_cast<std::uint32_t>(info.size());
  std::string out = "BM";
  detail::put_u32(out, offset + static_cast<std::uint32_t>(pixels.size()));
  detail::put_u32(out, 0);  // reserved
  detail::put_u32(out, offset);
  out += info;
  out += pixels;
  return out;
}

}  // namespace pennon::media
