#include "volume_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "png_image.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

struct Colour {
  double r, g, b;
};
constexpr Colour kTile{0x1F, 0x4E, 0x79}, kPole{0xFF, 0xFF, 0xFF}, kPennant{0xF2, 0xA4, 0x13};

// Whether point (x, y) of the unit square lies in the rounded tile.
bool InTile(double x, double y) {
  constexpr double kLow = 0.04, kHigh = 0.96, kRadius = 0.18;
  if (x < kLow || x > kHigh || y < kLow || y > kHigh) return false;
  const double cx = std::clamp(x, kLow + kRadius, kHigh - kRadius);
  const double cy = std::clamp(y, kLow + kRadius, kHigh - kRadius);
  return std::hypot(x - cx, y - cy) <= kRadius;
}

bool InPole(double x, double y) {
  return x >= 0.25 && x <= 0.31 && y >= 0.16 && y <= 0.86;
}

// The pennant: a triangle from the pole's top to a point on the right.
bool InPennant(double x, double y) {
  constexpr double kLeft = 0.31, kTop = 0.18, kBottom = 0.58, kTip = 0.82;
  if (x < kLeft || x > kTip) return false;
  const double middle = (kTop + kBottom) / 2, half = (kBottom - kTop) / 2;
  return std::abs(y - middle) <= half * (kTip - x) / (kTip - kLeft);
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  return static_cast<bool>(file.flush());
}

}  // namespace

std::vector<std::uint8_t> DrawPennant(int size) {
  // Each pixel is the mean of 4 x 4 samples, which smooths the edges at the small sizes.
  constexpr int kSamples = 4;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Colour sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (px + (sx + 0.5) / kSamples) / size;
          const double y = (py + (sy + 0.5) / kSamples) / size;
          if (!InTile(x, y)) continue;
          const Colour c = InPole(x, y) ? kPole : InPennant(x, y) ? kPennant : kTile;
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++covered;
        }
      }
      const auto channel = [&](double total) {
        return static_cast<std::uint8_t>(covered == 0 ? 0 : std::lround(total / covered));
      };
      rgba.insert(
          rgba.end(),
          {channel(sum.r), channel(sum.g), channel(sum.b),
           static_cast<std::uint8_t>(std::lround(255.0 * covered / (kSamples * kSamples)))});
    }
  }
  return rgba;
}

std::optional<std::vector<RootFile>> WriteVolumeIcons(const fs::path& folder,
                                                      const std::string& png2icns,
                                                      std::ostream& out, std::ostream& err) {
  const fs::path png = folder / kVolumeIconPng;
  if (!WriteFile(png, EncodePng(256, DrawPennant(256)))) {
    err << "pennon-disc: cannot write " << png.string() << '\n';
    return std::nullopt;
  }
  std::vector<RootFile> files = {{png, kVolumeIconPng}};
  // png2icns takes each size from a PNG of its own and files it under the icns type of that size.
  const fs::path icns = folder / kVolumeIconIcns;
  std::vector<std::string> args = {icns.string()};
  for (const int size : {16, 32, 48, 128, 256, 512}) {
    const fs::path sized = folder / ("icon-" + std::to_string(size) + ".png");
    if (!WriteFile(sized, EncodePng(size, DrawPennant(size)))) {
      err << "pennon-disc: cannot write " << sized.string() << '\n';
      return std::nullopt;
    }
    args.push_back(sized.string());
  }
  // Its account of each size it files is of no use to the author: shown only when it fails.
  std::string said;
  const int status = RunProgram(png2icns, args, &said);
  if (status == -1) {
    out << "note: cannot start " << png2icns
        << " (the Debian package icnsutils); the medium has no icon for macOS\n";
    return files;
  }
  std::error_code ec;
  if (status != 0 || !fs::is_regular_file(icns, ec)) {
    err << said << "pennon-disc: png2icns failed with status " << status << '\n';
    return std::nullopt;
  }
  files.push_back({icns, kVolumeIconIcns});
  return files;
}

}  // namespace pennon
