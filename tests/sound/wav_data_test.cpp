#include "platform/media/wav_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/wav_file.h"
#include "wav_builder.h"

namespace pennon {
namespace {

using test::Bytes;
using test::Chunk;
using test::FmtBody;
using test::Riff;
using test::Wav;
using test::WavSpec;

constexpr WavSpec kMono8{test::kTagPcm, 1, 11025, 8};
constexpr WavSpec kMono16{test::kTagPcm, 1, 22050, 16};
constexpr WavSpec kStereo16{test::kTagPcm, 2, 44100, 16};
constexpr WavSpec kMono24{test::kTagPcm, 1, 48000, 24};
constexpr WavSpec kMono32{test::kTagPcm, 1, 96000, 32};
constexpr WavSpec kStereoFloat{test::kTagFloat, 2, 8000, 32};

// The samples of a decoded sound as numbers, read in the host layout the reader promises.
std::vector<double> SampleValues(const WavSound& sound) {
  std::vector<double> values;
  const std::uint8_t* p = sound.samples.data();
  for (std::size_t i = 0; i < sound.samples.size(); i += sound.BytesPerSample()) {
    switch (sound.format) {
      case WavSampleFormat::kUInt8:
        values.push_back(p[i]);
        break;
      case WavSampleFormat::kInt16: {
        std::int16_t v;
        std::memcpy(&v, p + i, sizeof v);
        values.push_back(v);
        break;
      }
      case WavSampleFormat::kInt32: {
        std::int32_t v;
        std::memcpy(&v, p + i, sizeof v);
        values.push_back(v);
        break;
      }
      case WavSampleFormat::kFloat32: {
        float v;
        std::memcpy(&v, p + i, sizeof v);
        values.push_back(v);
        break;
      }
    }
  }
  return values;
}

// A WAVE_FORMAT_EXTENSIBLE format body whose sub-format GUID carries `subTag`.
Bytes ExtensibleFmt(const WavSpec& wave, std::uint16_t subTag, std::uint8_t guidByte15 = 0x71) {
  WavSpec outer = wave;
  outer.tag = 0xFFFE;
  Bytes body = FmtBody(outer);
  test::PutLittleEndian(body, 22, 2);                                     // cbSize
  test::PutLittleEndian(body, static_cast<std::uint32_t>(wave.bits), 2);  // valid bits
  test::PutLittleEndian(body, wave.channels == 1 ? 0x4 : 0x3, 4);         // channel mask
  test::PutLittleEndian(body, subTag, 2);
  const Bytes tail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, guidByte15};
  body.insert(body.end(), tail.begin(), tail.end());
  return body;
}

Bytes WithRiffSize(Bytes bytes, std::uint32_t size) {
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return bytes;
}

WavSpec With(WavSpec wave, int channels, int rate, int bits) {
  wave.channels = channels;
  wave.sampleRate = rate;
  wave.bits = bits;
  return wave;
}

struct Expected {
  WavSampleFormat format;
  int channels;
  int sampleRate;
  std::vector<double> values;
};

struct DecodeCase {
  std::string name;
  Bytes bytes;
  std::optional<Expected> expected;  // nothing: the file is refused
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.name;
}

class DecodeWavTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeWavTest, DecodesPlayableFilesAndRefusesTheRest) {
  const DecodeCase& c = GetParam();
  const std::optional<WavSound> sound = DecodeWav(c.bytes);
  if (!c.expected) {
    EXPECT_FALSE(sound.has_value());
    return;
  }
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->format, c.expected->format);
  EXPECT_EQ(sound->channels, c.expected->channels);
  EXPECT_EQ(sound->sampleRate, c.expected->sampleRate);
  EXPECT_EQ(SampleValues(*sound), c.expected->values);
}

const Bytes kTwoFrames16 = {0x01, 0x02, 0xFF, 0xFF};

std::vector<DecodeCase> DecodeCases() {
  using F = WavSampleFormat;
  return {
      // Playable.
      {"Mono8BitOddDataIsPadded", Wav(kMono8, {0x00, 0x80, 0xFF}),
       Expected{F::kUInt8, 1, 11025, {0, 128, 255}}},
      {"Stereo16Bit", Wav(kStereo16, kTwoFrames16), Expected{F::kInt16, 2, 44100, {513, -1}}},
      {"Mono24BitWidensTo32", Wav(kMono24, {0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF}),
       Expected{F::kInt32, 1, 48000, {0x12345600, -256}}},
      {"Mono32Bit", Wav(kMono32, {0x78, 0x56, 0x34, 0x12}),
       Expected{F::kInt32, 1, 96000, {0x12345678}}},
      {"StereoFloat", Wav(kStereoFloat, {0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF}),
       Expected{F::kFloat32, 2, 8000, {0.5, -1.0}}},
      {"ExtensiblePcm",
       Riff({Chunk("fmt ", ExtensibleFmt(kMono16, test::kTagPcm)), Chunk("data", {1, 2})}),
       Expected{F::kInt16, 1, 22050, {513}}},
      {"UnknownChunksWithOddSizesAreSkipped",
       Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(kMono16)), Chunk("junk", {}),
             Chunk("fact", {9}), Chunk("data", {1, 2})}),
       Expected{F::kInt16, 1, 22050, {513}}},
      {"DataBeforeFormat", Riff({Chunk("data", {1, 2}), Chunk("fmt ", FmtBody(kMono16))}),
       Expected{F::kInt16, 1, 22050, {513}}},
      {"WrongRiffSizeIsIgnored", WithRiffSize(Wav(kMono16, {1, 2}), 0),
       Expected{F::kInt16, 1, 22050, {513}}},
      {"DataSizeBeyondTheFileGivesWhatIsThere",
       Riff({Chunk("fmt ", FmtBody(kMono16)), Chunk("data", {1, 2, 3, 4}, 1000)}),
       Expected{F::kInt16, 1, 22050, {513, 1027}}},
      {"UnknownDataSizeDropsTheBrokenLastFrame",
       Riff({Chunk("fmt ", FmtBody(kStereo16)), Chunk("data", {1, 2, 3, 4, 5, 6}, 0xFFFFFFFF)}),
       Expected{F::kInt16, 2, 44100, {513, 1027}}},
      // Refused.
      {"Empty", {}, std::nullopt},
      {"TextFile", Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', ',', ' ', 'n',
                         'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '\n'},
       std::nullopt},
      {"RiffOfAnotherKind",
       [] {
         Bytes b = Wav(kMono16, {1, 2});
         b[8] = 'A', b[9] = 'V', b[10] = 'I', b[11] = ' ';
         return b;
       }(),
       std::nullopt},
      {"MissingFormat", Riff({Chunk("data", {1, 2})}), std::nullopt},
      {"MissingData", Riff({Chunk("fmt ", FmtBody(kMono16))}), std::nullopt},
      {"EmptyData", Wav(kMono16, {}), std::nullopt},
      {"LessThanOneFrame", Wav(kStereo16, {1, 2, 3}), std::nullopt},
      {"FormatSizeBeyondTheFile",
       Riff({Chunk("fmt ", FmtBody(kMono16), 0xFFFFFFF0), Chunk("data", {1, 2})}), std::nullopt},
      {"FormatTooShort",
       [] {
         Bytes body = FmtBody(kMono16);
         body.resize(14);
         return Riff({Chunk("fmt ", body), Chunk("data", {1, 2})});
       }(),
       std::nullopt},
      {"ChunkBeyondTheFileHidesTheFormat",
       Riff({Chunk("LIST", {1, 2}, 0x7FFFFFFF), Chunk("fmt ", FmtBody(kMono16)),
             Chunk("data", {1, 2})}),
       std::nullopt},
      {"ZeroChannels", Wav(With(kMono16, 0, 22050, 16), {1, 2}), std::nullopt},
      {"NineChannels", Wav(With(kMono8, 9, 22050, 8), Bytes(9, 0x80)), std::nullopt},
      {"ZeroSampleRate", Wav(With(kMono16, 1, 0, 16), {1, 2}), std::nullopt},
      {"AbsurdSampleRate", Wav(With(kMono16, 1, 0x7FFFFFFF, 16), {1, 2}), std::nullopt},
      {"ZeroBits", Wav(With(kMono16, 1, 22050, 0), {1, 2}), std::nullopt},
      {"TwelveBits", Wav(With(kMono16, 1, 22050, 12), {1, 2}), std::nullopt},
      {"Adpcm", Wav(WavSpec{2, 1, 22050, 4}, {1, 2}), std::nullopt},
      {"Float64", Wav(WavSpec{test::kTagFloat, 1, 22050, 64}, Bytes(8, 0)), std::nullopt},
      {"ExtensibleOfAnotherKind",
       Riff({Chunk("fmt ", ExtensibleFmt(kMono16, test::kTagPcm, 0x00)), Chunk("data", {1, 2})}),
       std::nullopt},
      {"ExtensibleTooShort",
       [] {
         Bytes body = ExtensibleFmt(kMono16, test::kTagPcm);
         body.resize(30);
         return Riff({Chunk("fmt ", body), Chunk("data", {1, 2})});
       }(),
       std::nullopt},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeWavTest, testing::ValuesIn(DecodeCases()),
                         [](const auto& row) { return row.param.name; });

TEST(DecodeWav, EveryCutBeforeTheFirstWholeFrameIsRefused) {
  const Bytes whole = Wav(kMono16, {1, 2, 3, 4});
  const std::size_t firstFrameEnd = whole.size() - 2;
  for (std::size_t cut = 0; cut < firstFrameEnd; ++cut) {
    const Bytes truncated(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(DecodeWav(truncated).has_value()) << "cut at " << cut;
  }
  const Bytes oneFrame(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(firstFrameEnd));
  const std::optional<WavSound> sound = DecodeWav(oneFrame);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(SampleValues(*sound), std::vector<double>{513});
}

TEST(LoadWavFile, ReadsAFileAsDecodeWavDoes) {
  const test::TempDir dir;
  const Bytes bytes = test::ToneWav(kStereo16, 50, 440);
  test::WriteFile(dir.path() / "tone.wav", bytes);
  const std::optional<WavSound> loaded = LoadWavFile((dir.path() / "tone.wav").string());
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->samples, DecodeWav(bytes)->samples);
}

TEST(LoadWavFile, RefusesWhatIsNotAReadableFileOfBoundedSize) {
  const test::TempDir dir;
  // A header that decodes, followed by more zero samples than the reader may take in.
  Bytes head = Riff({Chunk("fmt ", FmtBody(kMono16)), Chunk("data", {}, 0xFFFFFFFF)});
  const std::filesystem::path huge = dir.path() / "huge.wav";
  test::WriteFile(huge, head);
  std::filesystem::resize_file(huge, kMaxWavFileBytes + 2);
  head.resize(head.size() + 2);
  ASSERT_TRUE(DecodeWav(head).has_value());
  std::filesystem::create_directory(dir.path() / "folder.wav");

  for (const char* name : {"missing.wav", "folder.wav", "huge.wav"}) {
    EXPECT_FALSE(LoadWavFile((dir.path() / name).string()).has_value()) << name;
  }
}

}  // namespace
}  // namespace pennon
