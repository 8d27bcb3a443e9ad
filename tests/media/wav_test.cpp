// WAV files: header fields, data size, the fades and the tone itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "media_writer.h"
#include "riff.h"

namespace pennon::media {
namespace {

using testing::parse_riff;
using testing::u16_at;
using testing::u32_at;

struct FormatCase {
  PcmFormat format;
  int ms;
  std::size_t samples;
};

class WavFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavFormatTest, HeaderDescribesTheData) {
  const FormatCase& c = GetParam();
  Tone tone;
  tone.ms = c.ms;
  const std::string file = wav(tone, c.format);
  const auto riff = parse_riff(file);
  EXPECT_EQ(riff.type, "WAVE");
  EXPECT_EQ(u32_at(file, 4), file.size() - 8);

  const auto& fmt = riff.one("fmt ");
  ASSERT_EQ(fmt.data.size(), 16u);
  const unsigned block_align = c.format.channels * c.format.bits / 8;
  EXPECT_EQ(u16_at(fmt.data, 0), 1);  // PCM
  EXPECT_EQ(u16_at(fmt.data, 2), c.format.channels);
  EXPECT_EQ(u32_at(fmt.data, 4), static_cast<unsigned>(c.format.rate));
  EXPECT_EQ(u32_at(fmt.data, 8), c.format.rate * block_align);
  EXPECT_EQ(u16_at(fmt.data, 12), block_align);
  EXPECT_EQ(u16_at(fmt.data, 14), c.format.bits);
  EXPECT_EQ(riff.one("data").data.size(), c.samples * block_align);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WavFormatTest,
    ::testing::Values(FormatCase{{22050, 1, 16}, 120, 2646},
                      FormatCase{{44100, 2, 16}, 1000, 44100}, FormatCase{{8000, 1, 8}, 125, 1000},
                      FormatCase{{11025, 1, 8}, 3, 33},  // odd: padded chunk
                      FormatCase{{11025, 2, 8}, 10, 110}, FormatCase{{22050, 1, 16}, 0, 0}),
    [](const auto& param_info) {
      const FormatCase& c = param_info.param;
      return std::to_string(c.format.rate) + "Hz_" + std::to_string(c.format.channels) + "ch_" +
             std::to_string(c.format.bits) + "bit_" + std::to_string(c.ms) + "ms";
    });

std::vector<int> mono16(const std::string& file) {
  const std::string_view data = parse_riff(file).one("data").data;
  std::vector<int> out;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2)
    out.push_back(static_cast<std::int16_t>(u16_at(data, i)));
  return out;
}

TEST(Wav, ToneHasItsFrequencyAndVolume) {
  Tone tone;
  tone.freqs_hz = {441.0};
  tone.ms = 1000;
  tone.volume = 0.5;
  const std::vector<int> s = mono16(wav(tone, {44100, 1, 16}));
  int crossings = 0;
  int peak = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    peak = std::max(peak, std::abs(s[i]));
  }
  EXPECT_NEAR(crossings, 882, 2);
  EXPECT_NEAR(peak, 16384, 100);
}

TEST(Wav, FadesInAndOutSoItDoesNotClick) {
  Tone tone;
  tone.freqs_hz = {1000.0};
  tone.ms = 100;
  tone.fade_ms = 10;
  tone.volume = 1.0;
  const std::vector<int> s = mono16(wav(tone, {22050, 1, 16}));
  ASSERT_EQ(s.size(), 2205u);
  const auto max_abs = [&](std::size_t from, std::size_t to) {
    int m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(s[i]));
    return m;
  };
  EXPECT_LT(max_abs(0, 22), 3300);                    // first millisecond: under a tenth
  EXPECT_LT(max_abs(s.size() - 22, s.size()), 3300);  // last millisecond
  EXPECT_GT(max_abs(1000, 1200), 32000);              // full level in the middle
}

TEST(Wav, ChordMixesToTheSameVolume) {
  Tone tone;
  tone.freqs_hz = {220.0, 277.5, 330.0};
  tone.ms = 2000;
  tone.volume = 0.6;
  int peak = 0;
  for (int v : mono16(wav(tone, {22050, 1, 16}))) peak = std::max(peak, std::abs(v));
  EXPECT_LE(peak, static_cast<int>(0.6 * 32767) + 1);
  EXPECT_GT(peak, static_cast<int>(0.4 * 32767));
}

TEST(Wav, DecayLowersTheLevelOverTime) {
  Tone tone;
  tone.freqs_hz = {1000.0};
  tone.ms = 100;
  tone.fade_ms = 0;
  tone.decay_ms = 20;
  const std::vector<int> s = mono16(wav(tone, {22050, 1, 16}));
  int early = 0, late = 0;
  for (std::size_t i = 0; i < 220; ++i) early = std::max(early, std::abs(s[i]));
  for (std::size_t i = 1100; i < 1320; ++i) late = std::max(late, std::abs(s[i]));
  EXPECT_LT(late * 5, early);  // e^-2.5 after 50 ms
}

TEST(Wav, StereoChannelsCarryTheSameSignal) {
  Tone tone;
  tone.ms = 50;
  const std::vector<int> s = mono16(wav(tone, {22050, 2, 16}));
  ASSERT_EQ(s.size() % 2, 0u);
  int peak = 0;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    ASSERT_EQ(s[i], s[i + 1]) << "at sample " << i / 2;
    peak = std::max(peak, std::abs(s[i]));
  }
  EXPECT_GT(peak, 10000);
}

TEST(Wav, SilenceIsTheZeroLevelOfEachSampleSize) {
  const std::string file16 = wav_silence(20, {8000, 1, 16});
  EXPECT_EQ(parse_riff(file16).one("data").data, std::string(320, '\0'));
  const std::string file8 = wav_silence(20, {8000, 2, 8});
  EXPECT_EQ(parse_riff(file8).one("data").data, std::string(320, '\x80'));
}

TEST(Wav, EightBitSamplesAreUnsignedAroundTheMiddle) {
  Tone tone;
  tone.freqs_hz = {100.0};
  tone.ms = 100;
  tone.volume = 1.0;
  const std::string file = wav(tone, {8000, 1, 8});
  const std::string_view data = parse_riff(file).one("data").data;
  int low = 255, high = 0;
  for (char c : data) {
    low = std::min(low, static_cast<unsigned char>(c) + 0);
    high = std::max(high, static_cast<unsigned char>(c) + 0);
  }
  EXPECT_LE(low, 2);
  EXPECT_GE(high, 253);
}

TEST(Wav, RejectsFormatsItDoesNotWrite) {
  const Tone tone;
  for (const PcmFormat& f : {PcmFormat{22050, 1, 24}, PcmFormat{22050, 0, 16}, PcmFormat{0, 1, 16},
                             PcmFormat{22050, 9, 8}}) {
    EXPECT_THROW(wav(tone, f), std::invalid_argument)
        << f.rate << " Hz, " << f.channels << " ch, " << f.bits << " bits";
  }
  Tone negative;
  negative.ms = -1;
  EXPECT_THROW(wav(negative, {}), std::invalid_argument);
}

}  // namespace
}  // namespace pennon::media
