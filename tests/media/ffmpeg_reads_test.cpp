// What pennon-media writes, read back by FFmpeg's own tools: the players must agree with our
// headers, not only our own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media_writer.h"
#include "process.h"

namespace pennon::media {
namespace {

namespace fs = std::filesystem;
using testing::quoted;
using testing::run;

class FfmpegReadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {PENNON_FFPROBE, PENNON_FFMPEG}) {
      ASSERT_TRUE(!std::string(tool).empty() && fs::exists(tool))
          << "ffprobe and ffmpeg were not found when the build was configured; "
             "install ffmpeg (scripts/deps does) and configure again";
    }
    dir_ = fs::path(::testing::TempDir()) /
           ("pennon-media-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs pennon-media with `args` after the kind and output file; returns the file's path.
  std::string make(const std::string& kind, const std::string& name, const std::string& args) {
    std::string path = (dir_ / name).string();
    const auto r = run(quoted(PENNON_MEDIA_TOOL) + " " + kind + " " + testing::quoted(path) + " " +
                       args + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    return path;
  }

  static std::string probe(const std::string& args, const std::string& path) {
    const auto r = run(quoted(PENNON_FFPROBE) + " -v error " + args +
                       " -of default=noprint_wrappers=1 " + quoted(path) + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    return r.output;
  }

  // Decodes with ffmpeg to packed RGB; `args` choose the frames.
  static std::string decode_rgb(const std::string& path, const std::string& args) {
    const auto r = run(quoted(PENNON_FFMPEG) + " -v error -i " + quoted(path) + " " + args +
                       " -f rawvideo -pix_fmt rgb24 - 2>/dev/null");
    EXPECT_EQ(r.status, 0);
    return r.output;
  }

  fs::path dir_;
};

Rgb rgb_at(const std::string& rgb24, int width, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
  return {static_cast<std::uint8_t>(rgb24.at(at)), static_cast<std::uint8_t>(rgb24.at(at + 1)),
          static_cast<std::uint8_t>(rgb24.at(at + 2))};
}

TEST_F(FfmpegReadsTest, AviSizeRateAndFrameCount) {
  const std::string path = make("avi", "bars.avi", "--size 160x120 --frames 25 --fps 25");
  EXPECT_EQ(probe("-select_streams v:0 -count_frames -show_entries "
                  "stream=codec_name,width,height,r_frame_rate,nb_read_frames",
                  path),
            "codec_name=rawvideo\nwidth=160\nheight=120\nr_frame_rate=25/1\nnb_read_frames=25\n");
}

TEST_F(FfmpegReadsTest, AviWithSoundHasBothStreams) {
  const std::string path = make("avi", "sound.avi",
                                "--size 64x48 --frames 10 --fps 20 --audio-freq 440 --rate 22050 "
                                "--channels 2");
  EXPECT_EQ(probe("-show_entries stream=codec_type,codec_name,sample_rate,channels", path),
            "codec_name=rawvideo\ncodec_type=video\n"
            "codec_name=pcm_s16le\ncodec_type=audio\nsample_rate=22050\nchannels=2\n");
  EXPECT_EQ(probe("-select_streams v:0 -count_frames -show_entries stream=nb_read_frames", path),
            "nb_read_frames=10\n");
  // Half a second of sound: 11025 samples of two 16-bit channels.
  const auto sound = run(quoted(PENNON_FFMPEG) + " -v error -i " + quoted(path) +
                         " -map 0:a -f s16le - 2>/dev/null");
  EXPECT_EQ(sound.status, 0);
  EXPECT_EQ(sound.output.size(), 11025u * 4);
}

TEST_F(FfmpegReadsTest, AviDecodesWithoutComplaintUprightAndInColour) {
  const std::string path = make("avi", "odd.avi", "--size 37x21 --frames 3 --fps 5");
  const auto full = run(quoted(PENNON_FFMPEG) + " -v error -i " + quoted(path) + " -f null - 2>&1");
  EXPECT_EQ(full.status, 0);
  EXPECT_EQ(full.output, "");

  const std::string rgb = decode_rgb(path, "");
  ASSERT_EQ(rgb.size(), 37u * 21 * 3 * 3);
  const std::size_t frame_bytes = 37 * 21 * 3;
  for (int f = 0; f < 3; ++f) {
    const std::string frame = rgb.substr(f * frame_bytes, frame_bytes);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 37; ++x)
        ASSERT_EQ(rgb_at(frame, 37, x, y), colour_bars(x, y, f, 37, 21))
            << "frame " << f << " at " << x << "," << y;
  }
}

TEST_F(FfmpegReadsTest, WavDurationAndFormat) {
  const std::string path = make("wav", "tick.wav", "--freq 880 --ms 120");
  EXPECT_EQ(probe("-show_entries stream=codec_name,sample_rate,channels", path),
            "codec_name=pcm_s16le\nsample_rate=22050\nchannels=1\n");
  const double seconds = std::stod(
      probe("-show_entries format=duration", path).substr(std::string("duration=").size()));
  EXPECT_NEAR(seconds, 0.120, 0.0005);
}

TEST_F(FfmpegReadsTest, EightBitStereoWav) {
  const std::string path =
      make("wav", "chord.wav", "--freq 220,330 --ms 4000 --bits 8 --channels 2 --rate 11025");
  EXPECT_EQ(probe("-show_entries stream=codec_name,sample_rate,channels", path),
            "codec_name=pcm_u8\nsample_rate=11025\nchannels=2\n");
  const double seconds = std::stod(
      probe("-show_entries format=duration", path).substr(std::string("duration=").size()));
  EXPECT_NEAR(seconds, 4.0, 0.0005);
}

TEST_F(FfmpegReadsTest, BmpGradientTopToBottom) {
  const std::string path = make("bmp", "backdrop.bmp", "--size 601x371 --from 102030 --to F08000");
  const std::string rgb = decode_rgb(path, "");
  ASSERT_EQ(rgb.size(), 601u * 371 * 3);
  EXPECT_EQ(rgb_at(rgb, 601, 0, 0), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(rgb_at(rgb, 601, 600, 0), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(rgb_at(rgb, 601, 0, 370), (Rgb{0xF0, 0x80, 0x00}));
  EXPECT_EQ(rgb_at(rgb, 601, 600, 185), (Rgb{0x80, 0x50, 0x18}));
}

TEST_F(FfmpegReadsTest, ToolRejectsBadCommandLinesAndWritesNothing) {
  const std::string out = (dir_ / "out").string();
  const std::vector<std::string> command_lines{"",
                                               "wav",
                                               "gif " + out,
                                               "bmp " + out,
                                               "bmp " + out + " --size 10",
                                               "bmp " + out + " --size 10x",
                                               "bmp " + out + " --size 10x10 --from 1234G",
                                               "avi " + out + " --frames 0",
                                               "avi " + out + " --size 0x10",
                                               "wav " + out + " --bits 24",
                                               "wav " + out + " --bogus 1",
                                               "wav " + out + " --freq 440,abc",
                                               "wav " + out + " --ms",
                                               "wav " + out + " --ms 12ms"};
  for (const std::string& args : command_lines) {
    const auto r = run(quoted(PENNON_MEDIA_TOOL) + " " + args + " 2>&1");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.output.find("usage:"), std::string::npos) << args;
    EXPECT_FALSE(fs::exists(out)) << args;
  }
}

}  // namespace
}  // namespace pennon::media
