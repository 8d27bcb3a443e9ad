// WAV files read from disc through the C++ file library (kept out of the Win32 program, which
// reads through the system's calls).
#pragma once

#include <optional>
#include <string>

#include "platform/media/wav_data.h"

namespace pennon {

// Reads and decodes a file; nothing for a missing, unreadable, oversized or unplayable file.
std::optional<WavSound> LoadWavFile(const std::string& path);

}  // namespace pennon
