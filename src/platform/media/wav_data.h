// Reads RIFF/WAVE sound files into raw PCM samples ready for an audio output: the Qt backend's
// sound output plays them, and pennon-check tells by it which sounds will play. Plain C++: the
// reader trusts nothing in the file and refuses what it cannot play instead of guessing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pennon {

// Sample layouts handed to the output, all in host byte order. 24-bit samples are widened to
// 32-bit integers.
enum class WavSampleFormat { kUInt8, kInt16, kInt32, kFloat32 };

struct WavSound {
  WavSampleFormat format = WavSampleFormat::kInt16;
  int channels = 0;
  int sampleRate = 0;
  // Whole frames only, interleaved.
  std::vector<std::uint8_t> samples;

  int BytesPerSample() const;
  int BytesPerFrame() const { return BytesPerSample() * channels; }
};

// Files larger than this are refused without being read.
inline constexpr std::uintmax_t kMaxWavFileBytes = 64u * 1024u * 1024u;

// The sound in a WAV file image; nothing for anything that is not a playable PCM or float WAV.
// A data chunk that claims more bytes than the image holds yields the frames that are there.
std::optional<WavSound> DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace pennon
