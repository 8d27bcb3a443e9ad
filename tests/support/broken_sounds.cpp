/*
 * Builds damaged WAV files in memory, each paired with what a backend may let be heard of it. Most
 * start from the whole sound and are cut or have header bytes overwritten; others are put together
 * from chunks or carry a format that does not suit their samples. The bytes are made only when an
 * entry's function is called.
 */
#include "broken_sounds.h"

#include <string>

#include "hostile_bytes.h"

namespace pennon::test {
namespace {

// The sizes in the header stay as they were, so a cut file claims more than it holds.
Bytes Cut(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

// The samples are made for kWholeSound whatever `wave` says, so an impossible format never has to
// be synthesised.
Bytes WithFormat(WavSpec wave) {
  return Wav(wave, ToneSamples(kWholeSound, 200, 440));
}

// The header of a plain file: "RIFF", size, "WAVE" (12 bytes), the format chunk (24 bytes), the
// data chunk's header (8 bytes).
constexpr std::size_t kFormatSize = 16, kDataSize = 40;

// The chunk size at `at` claims nearly 4 GiB.
Bytes SizeLies(std::size_t at) {
  Bytes wav = WholeSound();
  const std::uint32_t lie = 0xFFFFFFF0u;
  // Little-endian: F0 FF FF FF. Added in 32 bits to the format body's offset of 20, it wraps round
  // to 4.
  for (int i = 0; i < 4; ++i) wav.at(at + i) = static_cast<std::uint8_t>(lie >> (8 * i));
  return wav;
}

}  // namespace

Bytes WholeSound() {
  return ToneWav(kWholeSound, 500, 440);
}

void PrintTo(const BrokenSound& file, std::ostream* out) {
  *out << file.file;
}

std::vector<BrokenSound> BrokenSounds() {
  return {
      {"EmptyFile", "empty.wav", [] { return Bytes(); }, Heard::kNothing},
      {"TextNamedWav", "text.wav",
       [] {
         // Passes a check of the first four bytes, but has "how " at byte 8, where "WAVE" belongs.
         const std::string text = "RIFF is how it starts, but this is a letter, not a sound.\n";
         return Bytes(text.begin(), text.end());
       },
       Heard::kNothing},
      {"RiffHeaderOnly", "riff.wav", [] { return Cut(WholeSound(), 12); }, Heard::kNothing},
      {"CutInFormat", "cut-format.wav", [] { return Cut(WholeSound(), 24); }, Heard::kNothing},
      {"CutBeforeSamples", "cut-data.wav", [] { return Cut(WholeSound(), 36); }, Heard::kNothing},
      {"CutInSamples", "cut-samples.wav", [] { return Cut(WholeSound(), WholeSound().size() / 2); },
       Heard::kWhatIsThere},
      {"HalfAFrame", "half-frame.wav", [] { return Cut(WholeSound(), 44 + 3); }, Heard::kNothing},
      {"DataSizeLies", "data-size.wav", [] { return SizeLies(kDataSize); }, Heard::kWhatIsThere},
      {"FormatSizeLies", "format-size.wav", [] { return SizeLies(kFormatSize); }, Heard::kNothing},
      {"HugeChunkBeforeFormat", "huge-chunk.wav",
       [] {
         // The LIST chunk holds 32 bytes but claims nearly 4 GiB, so whole format and data chunks
         // lie behind a size that leads past the end.
         return Riff({Chunk("LIST", Bytes(32, 0), 0xFFFFFFF0u), Chunk("fmt ", FmtBody(kWholeSound)),
                      Chunk("data", ToneSamples(kWholeSound, 200, 440))});
       },
       Heard::kNothing},
      {"NoChannels", "no-channels.wav",
       [] {
         return WithFormat({kTagPcm, 0, 44100, 16});
       },
       Heard::kNothing},
      {"RateOfFourBillion", "rate.wav",
       [] {
         // As an unsigned 32-bit number, -1 reads as 4294967295.
         return WithFormat({kTagPcm, 2, -1, 16});
       },
       Heard::kNothing},
      {"SevenBitSamples", "seven-bits.wav",
       [] {
         return WithFormat({kTagPcm, 2, 44100, 7});
       },
       Heard::kNothing},
      {"CompressedFormat", "mp3.wav",
       [] {
         return WithFormat({0x55, 2, 44100, 16});
       },
       Heard::kNothing},
      {"BigEndianRifx", "rifx.wav",
       [] {
         Bytes wav = WholeSound();
         // RIFX announces big-endian numbers, though those in this file remain little-endian.
         wav[3] = 'X';
         return wav;
       },
       Heard::kNothing},
      {"MovieNamedWav", "movie.wav",
       [] {
         // An AVI is a RIFF file too; its form type tells it from a WAV.
         const std::string avi = Avi(16, 16, 2);
         return Bytes(avi.begin(), avi.end());
       },
       Heard::kNothing},
  };
}

}  // namespace pennon::test
