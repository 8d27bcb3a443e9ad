// The Joliet volume id, which xorriso takes from the ISO 9660 one: written into the image
// afterwards so that Windows shows the label in its own letters rather than in ISO 9660's.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pennon {

// Writes `id` (at most 16 UCS-2 characters, the rest blank) as the volume id of the image's
// Joliet volume descriptor. False when the image has none or cannot be written.
bool WriteJolietVolumeId(const std::filesystem::path& image, std::u16string_view id);

// The Joliet volume id of an image, blanks at the end dropped; empty when it has none.
std::u16string ReadJolietVolumeId(const std::filesystem::path& image);

}  // namespace pennon
