// The icon a medium shows in Linux file managers and in the macOS Finder: Pennon's pennant, drawn
// by the program at each size the formats hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "image_command.h"

namespace pennon {

// The names the icon's files have at the root of the medium.
inline constexpr const char* kVolumeIconPng = ".VolumeIcon.png";
inline constexpr const char* kVolumeIconIcns = ".VolumeIcon.icns";

// The pennant as a square picture `size` pixels wide, RGBA row by row: a white pole and an amber
// pennant on a blue tile with rounded corners, transparent around it, its edges smoothed.
std::vector<std::uint8_t> DrawPennant(int size);

// Writes the icon into `folder`: the PNG that .xdg-volume-info names, and the icns file macOS
// shows, made by `png2icns` (started without a shell) from the pennant at 16 to 512 pixels. Where
// png2icns cannot be started the medium gets the PNG alone, with a note on `out`. The files to
// put at the root; nothing, with a message on `err`, when one could not be written.
std::optional<std::vector<RootFile>> WriteVolumeIcons(const std::filesystem::path& folder,
                                                      const std::string& png2icns,
                                                      std::ostream& out, std::ostream& err);

}  // namespace pennon
