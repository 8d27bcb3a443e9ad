#include "platform/media/wav_data.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pennon {
namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 768000;
// Bytes 2 to 15 of the sub-format GUID of an extensible format; bytes 0-1 hold the format tag.
constexpr std::array<std::uint8_t, 14> kSubFormatGuidTail = {
    0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t pos, int length) {
  std::uint32_t value = 0;
  for (int i = length - 1; i >= 0; --i) value = (value << 8) | bytes[pos + i];
  return value;
}

bool HasId(std::span<const std::uint8_t> bytes, std::size_t pos, const char* id) {
  return std::memcmp(bytes.data() + pos, id, 4) == 0;
}

// The layout of the samples as stored in the file.
struct StoredFormat {
  WavSampleFormat output = WavSampleFormat::kInt16;
  int bytesPerSample = 0;
  int channels = 0;
  int sampleRate = 0;
};

std::optional<StoredFormat> ParseFormat(std::span<const std::uint8_t> body) {
  if (body.size() < 16) return std::nullopt;
  std::uint32_t tag = ReadLittleEndian(body, 0, 2);
  const std::uint32_t channels = ReadLittleEndian(body, 2, 2);
  const std::uint32_t rate = ReadLittleEndian(body, 4, 4);
  const std::uint32_t bits = ReadLittleEndian(body, 14, 2);
  if (tag == kTagExtensible) {
    // cbSize, valid bits, channel mask, then the sub-format GUID at offset 24.
    if (body.size() < 40) return std::nullopt;
    if (!std::equal(kSubFormatGuidTail.begin(), kSubFormatGuidTail.end(), body.begin() + 26)) {
      return std::nullopt;
    }
    tag = ReadLittleEndian(body, 24, 2);
  }
  if (channels < 1 || channels > kMaxChannels || rate < 1 || rate > kMaxSampleRate) {
    return std::nullopt;
  }
  StoredFormat format;
  format.channels = static_cast<int>(channels);
  format.sampleRate = static_cast<int>(rate);
  format.bytesPerSample = static_cast<int>(bits / 8);
  if (tag == kTagPcm && bits == 8) {
    format.output = WavSampleFormat::kUInt8;
  } else if (tag == kTagPcm && bits == 16) {
    format.output = WavSampleFormat::kInt16;
  } else if (tag == kTagPcm && (bits == 24 || bits == 32)) {
    format.output = WavSampleFormat::kInt32;
  } else if (tag == kTagFloat && bits == 32) {
    format.output = WavSampleFormat::kFloat32;
  } else {
    return std::nullopt;
  }
  return format;
}

// Converts whole frames from the file's little-endian layout to host order, widening 24-bit
// samples to the top of a 32-bit integer.
std::vector<std::uint8_t> ConvertSamples(std::span<const std::uint8_t> data,
                                         const StoredFormat& format, int outBytesPerSample) {
  const std::size_t frameBytes = static_cast<std::size_t>(format.bytesPerSample) * format.channels;
  const std::size_t sampleCount = data.size() / frameBytes * format.channels;
  std::vector<std::uint8_t> out(sampleCount * outBytesPerSample);
  const int shift = (outBytesPerSample - format.bytesPerSample) * 8;
  for (std::size_t i = 0; i < sampleCount; ++i) {
    const std::uint32_t raw =
        ReadLittleEndian(data, i * format.bytesPerSample, format.bytesPerSample) << shift;
    std::uint8_t* target = out.data() + i * outBytesPerSample;
    if (outBytesPerSample == 1) {
      *target = static_cast<std::uint8_t>(raw);
    } else if (outBytesPerSample == 2) {
      const auto sample = static_cast<std::uint16_t>(raw);
      std::memcpy(target, &sample, sizeof sample);
    } else {
      std::memcpy(target, &raw, sizeof raw);
    }
  }
  return out;
}

}  // namespace

int WavSound::BytesPerSample() const {
  switch (format) {
    case WavSampleFormat::kUInt8:
      return 1;
    case WavSampleFormat::kInt16:
      return 2;
    case WavSampleFormat::kInt32:
    case WavSampleFormat::kFloat32:
      return 4;
  }
  return 0;
}

std::optional<WavSound> DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE")) {
    return std::nullopt;
  }
  // The RIFF size is often wrong in the wild; the chunks are walked up to the end of the image.
  std::optional<StoredFormat> format;
  std::optional<std::span<const std::uint8_t>> data;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size() && !(format && data)) {
    const std::size_t size = ReadLittleEndian(bytes, pos + 4, 4);
    const std::size_t body = pos + 8;
    const std::size_t available = bytes.size() - body;
    if (HasId(bytes, pos, "fmt ") && !format) {
      if (size > available) return std::nullopt;
      format = ParseFormat(bytes.subspan(body, size));
      if (!format) return std::nullopt;
    } else if (HasId(bytes, pos, "data") && !data) {
      data = bytes.subspan(body, std::min(size, available));
    }
    if (size >= available) break;
    pos = body + size + (size & 1);
  }
  if (!format || !data) return std::nullopt;
  WavSound sound;
  sound.format = format->output;
  sound.channels = format->channels;
  sound.sampleRate = format->sampleRate;
  sound.samples = ConvertSamples(*data, *format, sound.BytesPerSample());
  if (sound.samples.empty()) return std::nullopt;
  return sound;
}

}  // namespace pennon
