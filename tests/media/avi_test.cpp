// AVI movies: the RIFF tree, the main and stream headers, the frames and the idx1 index.
#include <gtest/gtest.h>

#include <stdexcept>

#include "media_writer.h"
#include "riff.h"

namespace pennon::media {
namespace {

using testing::i32_at;
using testing::parse_riff;
using testing::RiffChunk;
using testing::u16_at;
using testing::u32_at;

struct MovieCase {
  int width, height, frames, fps;
  std::optional<PcmFormat> audio;
};

std::string describe(const ::testing::TestParamInfo<MovieCase>& info) {
  const MovieCase& c = info.param;
  std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "_" +
                     std::to_string(c.frames) + "f_" + std::to_string(c.fps) + "fps";
  if (c.audio) {
    name += "_" + std::to_string(c.audio->rate) + "Hz_" + std::to_string(c.audio->channels) +
            "ch_" + std::to_string(c.audio->bits) + "bit";
  }
  return name;
}

class AviTest : public ::testing::TestWithParam<MovieCase> {
 protected:
  void SetUp() override {
    const MovieCase& c = GetParam();
    AviSpec avi_spec{c.width, c.height, c.frames, c.fps, std::nullopt};
    if (c.audio) avi_spec.audio = AviAudio{*c.audio, 440.0, 0.3};
    file_ = avi(avi_spec);
    riff_ = parse_riff(file_);
    stride_ = (static_cast<std::size_t>(c.width) * 3 + 3) / 4 * 4;
    if (c.audio) {
      block_align_ = static_cast<std::size_t>(c.audio->channels * c.audio->bits / 8);
      audio_bytes_ = static_cast<std::size_t>(c.frames) * c.audio->rate / c.fps * block_align_;
    }
  }
  std::string file_;
  RiffChunk riff_;
  std::size_t stride_ = 0, block_align_ = 0, audio_bytes_ = 0;
};

TEST_P(AviTest, MainHeader) {
  const MovieCase& c = GetParam();
  EXPECT_EQ(riff_.type, "AVI ");
  ASSERT_EQ(riff_.children.size(), 3u);  // hdrl, movi, idx1 in this order
  EXPECT_EQ(riff_.children[0].type, "hdrl");
  EXPECT_EQ(riff_.children[1].type, "movi");
  EXPECT_EQ(riff_.children[2].id, "idx1");

  const std::string_view avih = riff_.one("hdrl").one("avih").data;
  ASSERT_EQ(avih.size(), 56u);
  EXPECT_EQ(u32_at(avih, 0), 1000000u / c.fps);
  EXPECT_EQ(u32_at(avih, 12) & 0x10, 0x10u);  // has an index
  EXPECT_EQ(u32_at(avih, 16), static_cast<unsigned>(c.frames));
  EXPECT_EQ(u32_at(avih, 24), c.audio ? 2u : 1u);
  EXPECT_GE(u32_at(avih, 28), stride_ * c.height);  // suggested buffer holds a frame
  EXPECT_EQ(u32_at(avih, 32), static_cast<unsigned>(c.width));
  EXPECT_EQ(u32_at(avih, 36), static_cast<unsigned>(c.height));
}

TEST_P(AviTest, VideoStreamHeaders) {
  const MovieCase& c = GetParam();
  const auto streams = riff_.one("hdrl").all("strl");
  ASSERT_EQ(streams.size(), c.audio ? 2u : 1u);
  const std::string_view strh = streams[0]->one("strh").data;
  ASSERT_EQ(strh.size(), 56u);
  EXPECT_EQ(strh.substr(0, 8), "vidsDIB ");
  EXPECT_EQ(u32_at(strh, 20), 1u);  // scale
  EXPECT_EQ(u32_at(strh, 24), static_cast<unsigned>(c.fps));
  EXPECT_EQ(u32_at(strh, 32), static_cast<unsigned>(c.frames));
  EXPECT_EQ(u16_at(strh, 52), c.width);
  EXPECT_EQ(u16_at(strh, 54), c.height);

  const std::string_view strf = streams[0]->one("strf").data;
  ASSERT_EQ(strf.size(), 40u);
  EXPECT_EQ(i32_at(strf, 4), c.width);
  EXPECT_EQ(i32_at(strf, 8), c.height);
  EXPECT_EQ(u16_at(strf, 14), 24);
  EXPECT_EQ(u32_at(strf, 16), 0u);
  EXPECT_EQ(u32_at(strf, 20), stride_ * c.height);
}

class AviSoundTest : public AviTest {};

TEST_P(AviSoundTest, AudioStreamHeaders) {
  const MovieCase& c = GetParam();
  const RiffChunk& strl = *riff_.one("hdrl").all("strl").at(1);
  const std::string_view strh = strl.one("strh").data;
  EXPECT_EQ(strh.substr(0, 4), "auds");
  EXPECT_EQ(u32_at(strh, 20), block_align_);                  // scale
  EXPECT_EQ(u32_at(strh, 24), c.audio->rate * block_align_);  // rate: bytes/s
  EXPECT_EQ(u32_at(strh, 32), audio_bytes_ / block_align_);   // length: samples
  EXPECT_EQ(u32_at(strh, 44), block_align_);                  // sample size
  const std::string_view strf = strl.one("strf").data;
  ASSERT_GE(strf.size(), 16u);
  EXPECT_EQ(u16_at(strf, 0), 1);  // PCM
  EXPECT_EQ(u16_at(strf, 2), c.audio->channels);
  EXPECT_EQ(u32_at(strf, 4), static_cast<unsigned>(c.audio->rate));
  EXPECT_EQ(u16_at(strf, 12), block_align_);
  EXPECT_EQ(u16_at(strf, 14), c.audio->bits);
}

TEST_P(AviTest, MovieDataAndIndexAgree) {
  const MovieCase& c = GetParam();
  const RiffChunk& movi = riff_.one("movi");
  EXPECT_EQ(movi.all("00db").size(), static_cast<std::size_t>(c.frames));
  for (const RiffChunk* frame : movi.all("00db")) ASSERT_EQ(frame->data.size(), stride_ * c.height);
  std::size_t audio_total = 0;
  for (const RiffChunk* sound : movi.all("01wb")) audio_total += sound->data.size();
  EXPECT_EQ(audio_total, audio_bytes_);
  EXPECT_EQ(movi.children.size(), movi.all("00db").size() + movi.all("01wb").size());

  // Each idx1 entry names the chunk at its offset, counted from the "movi" type field.
  const std::string_view idx1 = riff_.one("idx1").data;
  ASSERT_EQ(idx1.size(), 16 * movi.children.size());
  const std::size_t movi_type_at = movi.data_offset - 4;
  for (std::size_t i = 0; i < movi.children.size(); ++i) {
    const RiffChunk& chunk = movi.children[i];
    const std::string_view entry = idx1.substr(16 * i, 16);
    EXPECT_EQ(entry.substr(0, 4), chunk.id) << "entry " << i;
    EXPECT_EQ(u32_at(entry, 4) & 0x10, 0x10u) << "entry " << i;  // key frame
    EXPECT_EQ(movi_type_at + u32_at(entry, 8), chunk.data_offset - 8) << "entry " << i;
    EXPECT_EQ(u32_at(entry, 12), chunk.data.size()) << "entry " << i;
  }
}

TEST_P(AviTest, FramesHoldTheMovingPattern) {
  const MovieCase& c = GetParam();
  const auto frames = riff_.one("movi").all("00db");
  for (int f : {0, c.frames - 1}) {
    const std::string_view data = frames.at(static_cast<std::size_t>(f))->data;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.width - 1, c.height / 2},
                               std::pair{c.width / 3, c.height - 1}}) {
      const std::size_t at = (c.height - 1 - y) * stride_ + 3 * x;
      const Rgb expected = colour_bars(x, y, f, c.width, c.height);
      EXPECT_EQ((Rgb{static_cast<std::uint8_t>(data[at + 2]),
                     static_cast<std::uint8_t>(data[at + 1]), static_cast<std::uint8_t>(data[at])}),
                expected)
          << "frame " << f << " at " << x << "," << y;
    }
  }
}

const MovieCase kSilent[] = {
    {160, 120, 25, 25, std::nullopt}, {161, 3, 2, 10, std::nullopt},  // rows need padding
};
const MovieCase kWithSound[] = {
    {64, 48, 10, 25, PcmFormat{22050, 2, 16}},
    {32, 24, 5, 25, PcmFormat{11025, 1, 8}},  // 441-byte sound chunks: padded
    {8, 8, 1, 1, PcmFormat{8000, 1, 16}},
};
INSTANTIATE_TEST_SUITE_P(Silent, AviTest, ::testing::ValuesIn(kSilent), describe);
INSTANTIATE_TEST_SUITE_P(WithSound, AviTest, ::testing::ValuesIn(kWithSound), describe);
INSTANTIATE_TEST_SUITE_P(WithSound, AviSoundTest, ::testing::ValuesIn(kWithSound), describe);

TEST(ColourBars, EightBarsThatMoveLeftTwoPixelsAFrame) {
  EXPECT_EQ(colour_bars(0, 0, 0, 160, 120), (Rgb{255, 255, 255}));
  EXPECT_EQ(colour_bars(20, 0, 0, 160, 120), (Rgb{255, 255, 0}));
  EXPECT_EQ(colour_bars(159, 0, 0, 160, 120), (Rgb{0, 0, 0}));
  EXPECT_EQ(colour_bars(18, 10, 1, 160, 120), (Rgb{255, 255, 0}));
  EXPECT_EQ(colour_bars(159, 0, 1, 160, 120), (Rgb{255, 255, 255}));  // wraps round
  EXPECT_EQ(colour_bars(0, 89, 0, 160, 120), (Rgb{255, 255, 255}));
  EXPECT_EQ(colour_bars(0, 90, 0, 160, 120), (Rgb{0, 0, 0}));  // bottom quarter is black
}

TEST(Avi, RejectsMoviesItCannotDescribe) {
  for (const AviSpec& avi_spec :
       {AviSpec{0, 10, 1, 1, {}}, AviSpec{10, 0, 1, 1, {}}, AviSpec{10, 10, 0, 1, {}},
        AviSpec{10, 10, 1, 0, {}}, AviSpec{40000, 10, 1, 1, {}},
        AviSpec{10, 10, 1, 1, AviAudio{{22050, 1, 12}, 440, 0.3}}}) {
    EXPECT_THROW(avi(avi_spec), std::invalid_argument)
        << avi_spec.width << "x" << avi_spec.height << " " << avi_spec.frames << "f "
        << avi_spec.fps << "fps";
  }
}

}  // namespace
}  // namespace pennon::media
