// Builds WAV file images byte by byte, including broken ones, for the sound tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pennon::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint16_t kTagPcm = 1;
inline constexpr std::uint16_t kTagFloat = 3;

struct WavSpec {
  std::uint16_t tag = kTagPcm;
  int channels = 1;
  int sampleRate = 44100;
  int bits = 16;
};

// Appends `value` as `length` little-endian bytes.
void PutLittleEndian(Bytes& bytes, std::uint32_t value, int length);
// The 16-byte body of a "fmt " chunk.
Bytes FmtBody(const WavSpec& wave);
// A chunk with its header and, after an odd body, the pad byte. `declaredSize` replaces the true
// size in the header.
Bytes Chunk(const std::string& id, const Bytes& body,
            std::optional<std::uint32_t> declaredSize = std::nullopt);
// "RIFF", the true size, "WAVE" and the chunks in order.
Bytes Riff(const std::vector<Bytes>& chunks);
// A plain file: format chunk, then data chunk.
Bytes Wav(const WavSpec& wave, const Bytes& data);
// A sine tone at half of full scale as sample data in the layout of `wave`.
Bytes ToneSamples(const WavSpec& wave, int milliseconds, double hertz);
Bytes ToneWav(const WavSpec& wave, int milliseconds, double hertz);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pennon::test
