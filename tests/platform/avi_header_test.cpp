// What the devices read from an AVI file's headers: the movie's length, from the main header or,
// for a file of sound only, from its longest stream.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "broken_movies.h"
#include "platform/media/avi_header.h"

namespace pennon::test {
namespace {

std::string Le32(std::uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
  return out;
}

std::string Chunk(const std::string& id, const std::string& body) {
  return id + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// An AVI file's headers: a main header with a frame time and a frame count, and one stream
// header of `type` with its scale, rate and length; then an empty movie list.
std::string Headers(std::uint32_t frameTime, std::uint32_t frames, const std::string& type,
                    std::uint32_t scale, std::uint32_t rate, std::uint32_t length) {
  std::string avih = Le32(frameTime) + std::string(12, '\0') + Le32(frames) + std::string(35, '\0');
  avih.resize(56, '\0');
  std::string strh = type + std::string(16, '\0') + Le32(scale) + Le32(rate) + Le32(0) +
                     Le32(length) + std::string(20, '\0');
  const std::string strl = Chunk("LIST", "strl" + Chunk("strh", strh));
  const std::string hdrl = Chunk("LIST", "hdrl" + Chunk("avih", avih) + strl);
  const std::string body = "AVI " + hdrl + Chunk("LIST", "movi");
  return Chunk("RIFF", body);
}

TEST(AviDuration, FromTheMainHeaderOrTheLongestStream) {
  using std::chrono::microseconds;
  const struct {
    const char* what;
    std::string bytes;
    std::optional<microseconds> duration;
  } cases[] = {
      {"pictures and sound: 10 frames of 40 ms", WholeMovie(), microseconds(400000)},
      {"the main header wins over a longer stream", Headers(40000, 25, "auds", 1, 8000, 80000),
       microseconds(1000000)},
      {"sound only: 16000 samples at 8000 a second", Headers(0, 0, "auds", 1, 8000, 16000),
       microseconds(2000000)},
      {"sound only, in blocks of 4 at 44100 bytes a second", Headers(0, 0, "auds", 4, 44100, 11025),
       microseconds(1000000)},
      {"frames but no frame time: the video stream's length", Headers(0, 50, "vids", 1, 25, 50),
       microseconds(2000000)},
      {"no rate anywhere", Headers(0, 0, "auds", 1, 0, 16000), microseconds(0)},
      {"the longest possible stream", Headers(0, 0, "auds", 0xFFFFFFFF, 1, 0xFFFFFFFF),
       microseconds(std::numeric_limits<std::int64_t>::max())},
      {"no AVI", std::string("RIFF\0\0\0\0WAVE", 12), std::nullopt},
      {"written to a pipe: no lengths", BrokenMovieNamed("WrittenToAPipe"), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AviDuration(c.bytes), c.duration) << c.what;
  }
}

}  // namespace
}  // namespace pennon::test
