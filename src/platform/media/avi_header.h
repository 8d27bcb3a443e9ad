// What the devices read from an AVI file's main header: the movie's size and length. Shared by
// every backend's multimedia device.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace pennon {

// The movie's size in pixels from an AVI file's main header, when it has one.
std::optional<std::pair<int, int>> AviFrameSize(std::string_view bytes);

// How long the movie runs by its AVI main header (frames times the time of one frame), when the
// file has such a header; where that says nothing (a file of sound only), by its longest stream.
// Nothing for a movie written to a pipe, whose headers hold no lengths.
std::optional<std::chrono::microseconds> AviDuration(std::string_view bytes);

// Whether a device can play the AVI file without waiting for ever: every stream of a known type
// ("vids", "auds", "txts", "mids") with a rate and a scale, and the movie list within the file.
// Wine's device waits for ever at the open of a file with a stream of another type and in the
// play of one whose stream has no rate or whose movie list claims more than the file holds. A
// movie list of unknown size (a movie written to a pipe) runs to the file's end.
// `head` is the file's beginning (its header list at least), `fileSize` the whole file's size.
// A file that is no AVI passes: the device answers for it.
bool AviStreamsPlayable(std::string_view head, std::uint64_t fileSize);

}  // namespace pennon
