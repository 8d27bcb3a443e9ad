#include "wav_builder.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace pennon::test {

void PutLittleEndian(Bytes& bytes, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes FmtBody(const WavSpec& wave) {
  const int blockAlign = wave.channels * wave.bits / 8;
  Bytes body;
  PutLittleEndian(body, wave.tag, 2);
  PutLittleEndian(body, static_cast<std::uint32_t>(wave.channels), 2);
  PutLittleEndian(body, static_cast<std::uint32_t>(wave.sampleRate), 4);
  PutLittleEndian(body, static_cast<std::uint32_t>(wave.sampleRate) * blockAlign, 4);
  PutLittleEndian(body, static_cast<std::uint32_t>(blockAlign), 2);
  PutLittleEndian(body, static_cast<std::uint32_t>(wave.bits), 2);
  return body;
}

Bytes Chunk(const std::string& id, const Bytes& body, std::optional<std::uint32_t> declaredSize) {
  Bytes chunk(id.begin(), id.end());
  PutLittleEndian(chunk, declaredSize.value_or(static_cast<std::uint32_t>(body.size())), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) chunk.push_back(0);
  return chunk;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes content = {'W', 'A', 'V', 'E'};
  for (const Bytes& chunk : chunks) content.insert(content.end(), chunk.begin(), chunk.end());
  Bytes riff = {'R', 'I', 'F', 'F'};
  PutLittleEndian(riff, static_cast<std::uint32_t>(content.size()), 4);
  riff.insert(riff.end(), content.begin(), content.end());
  return riff;
}

Bytes Wav(const WavSpec& wave, const Bytes& data) {
  return Riff({Chunk("fmt ", FmtBody(wave)), Chunk("data", data)});
}

Bytes ToneSamples(const WavSpec& wave, int milliseconds, double hertz) {
  const long frames = static_cast<long>(wave.sampleRate) * milliseconds / 1000;
  Bytes data;
  for (long frame = 0; frame < frames; ++frame) {
    const double value =
        0.5 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(frame) / wave.sampleRate);
    for (int channel = 0; channel < wave.channels; ++channel) {
      if (wave.tag == kTagFloat) {
        const auto sample = static_cast<float>(value);
        std::uint32_t raw;
        std::memcpy(&raw, &sample, sizeof raw);
        PutLittleEndian(data, raw, 4);
      } else if (wave.bits == 8) {
        data.push_back(static_cast<std::uint8_t>(128 + std::lround(value * 127)));
      } else {
        const double scale = std::ldexp(1.0, wave.bits - 1) - 1;
        PutLittleEndian(data, static_cast<std::uint32_t>(std::lround(value * scale)),
                        wave.bits / 8);
      }
    }
  }
  return data;
}

Bytes ToneWav(const WavSpec& wave, int milliseconds, double hertz) {
  return Wav(wave, ToneSamples(wave, milliseconds, hertz));
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A name no folder has yet: creating a folder that exists fails. Portable, for the Windows tests.
TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pennon-sound." + std::to_string(random()));
    if (std::filesystem::create_directory(folder)) {
      path_ = folder;
      return;
    }
  }
  throw std::runtime_error("cannot make a folder in " +
                           std::filesystem::temp_directory_path().string());
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace pennon::test
