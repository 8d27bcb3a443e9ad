// What the devices read from an AVI file's main header: the movie's size and length. Shared by
// every backend's multimedia device.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

namespace pennon {

// The movie's size in pixels from an AVI file's main header, when it has one.
std::optional<std::pair<int, int>> AviFrameSize(std::string_view bytes);

// How long the movie runs by its AVI main header (frames times the time of one frame), when the
// file has such a header.
std::optional<std::chrono::microseconds> AviDuration(std::string_view bytes);

}  // namespace pennon
