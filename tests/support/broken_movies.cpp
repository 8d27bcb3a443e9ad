#include "broken_movies.h"

#include <cstdint>
#include <stdexcept>

#include "hostile_bytes.h"

namespace pennon::test {
namespace {

constexpr int kWidth = 64, kHeight = 48, kFrames = 10;

// Field offsets from the start of a chunk's id: the main header "avih", the first (video) stream
// header "strh" and its format "strf" (a BITMAPINFOHEADER).
constexpr std::size_t kAvihMicroseconds = 8, kAvihFrames = 24, kAvihWidth = 40, kAvihHeight = 44;
constexpr std::size_t kStrhType = 8, kStrhHandler = 12, kStrhScale = 28, kStrhRate = 32,
                      kStrhLength = 40, kStrhRight = 60, kStrhBottom = 62;
constexpr std::size_t kStrfWidth = 12, kStrfHeight = 16, kStrfCompression = 24;
// The sound stream's format (a WAVEFORMATEX).
constexpr std::size_t kStrfSampleRate = 12, kStrfByteRate = 16;
constexpr std::size_t kIndexEntry = 16, kIndexOffset = 8, kIndexSize = 12;

struct Field {
  const char* chunk;
  std::size_t at;
  std::uint32_t value;
  int length = 4;
};

std::string WithFields(std::string avi, const std::vector<Field>& fields) {
  for (const Field& f : fields) PutLittleAt(avi, Offset(avi, f.chunk) + f.at, f.value, f.length);
  return avi;
}

std::string WithFourcc(std::string avi, const char* chunk, std::size_t at, const char* fourcc) {
  avi.replace(Offset(avi, chunk) + at, 4, fourcc);
  return avi;
}

// Every entry of the index (the file's last chunk) changed by `change`.
std::string WithIndex(std::string avi,
                      const std::function<void(std::string&, std::size_t)>& change) {
  const std::size_t index = avi.rfind("idx1");
  const std::size_t end = index + 8 + LittleAt(avi, index + 4);
  for (std::size_t entry = index + 8; entry + kIndexEntry <= end; entry += kIndexEntry) {
    change(avi, entry);
  }
  return avi;
}

}  // namespace

std::string WholeMovie() {
  return Avi(kWidth, kHeight, kFrames);
}

void PrintTo(const BrokenMovie& file, std::ostream* out) {
  *out << file.file;
}

std::vector<BrokenMovie> BrokenMovies() {
  return {
      {"EmptyFile", "empty.avi", [] { return std::string(); }},
      {"TextNamedAvi", "text.avi",
       [] { return std::string("RIFF-shaped text that is no movie at all.\n"); }},
      {"CutInHeader", "cut-header.avi", [] { return WholeMovie().substr(0, 100); }},
      {"CutInFrames", "cut-frames.avi",
       [] { return WholeMovie().substr(0, WholeMovie().size() / 2); }},
      {"UnknownStreamType", "stream-type.avi",
       [] { return WithFourcc(WholeMovie(), "strh", kStrhType, "zzzz"); }},
      {"UnknownCodec", "codec.avi",
       [] {
         return WithFourcc(WithFourcc(WholeMovie(), "strh", kStrhHandler, "ZZZZ"), "strf",
                           kStrfCompression, "ZZZZ");
       }},
      {"Claims60000Square", "huge.avi",
       [] {
         return WithFields(WholeMovie(), {{"avih", kAvihWidth, 60000},
                                          {"avih", kAvihHeight, 60000},
                                          {"strh", kStrhRight, 60000, 2},
                                          {"strh", kStrhBottom, 60000, 2},
                                          {"strf", kStrfWidth, 60000},
                                          {"strf", kStrfHeight, 60000}});
       }},
      {"IndexPointsPastTheEnd", "index-offsets.avi",
       [] {
         return WithIndex(WholeMovie(), [](std::string& avi, std::size_t entry) {
           PutLittleAt(avi, entry + kIndexOffset, LittleAt(avi, entry + kIndexOffset) + 0x10000000u,
                       4);
         });
       }},
      {"IndexSizesLie", "index-sizes.avi",
       [] {
         return WithIndex(WholeMovie(), [](std::string& avi, std::size_t entry) {
           PutLittleAt(avi, entry + kIndexSize, 0x7FFFFFF0u, 4);
         });
       }},
      {"MovieListSizeLies", "movi-size.avi",
       [] {
         std::string avi = WholeMovie();
         PutLittleAt(avi, Offset(avi, "movi") - 4, 0xFFFFFFF0u, 4);
         return avi;
       }},
      {"FrameCountLies", "frame-count.avi",
       [] {
         return WithFields(WholeMovie(), {{"avih", kAvihFrames, 0xFFFFFFFFu},
                                          {"strh", kStrhLength, 0xFFFFFFFFu}});
       }},
      {"SoundClaimsOneSampleASecond", "sound-rate.avi",
       [] {
         // The sound stream's header and format follow the video's.
         std::string avi = WholeMovie();
         const std::size_t header = avi.find("strh", Offset(avi, "strh") + 4);
         const std::size_t format = avi.find("strf", Offset(avi, "strf") + 4);
         PutLittleAt(avi, header + kStrhScale, 1, 4);
         PutLittleAt(avi, header + kStrhRate, 1, 4);
         PutLittleAt(avi, format + kStrfSampleRate, 1, 4);
         PutLittleAt(avi, format + kStrfByteRate, 2, 4);
         return avi;
       }},
      {"WrittenToAPipe", "piped.avi",
       [] {
         // As FFmpeg writes a movie it cannot seek back into: the file and movie list sizes
         // unknown (all ones), no frame count, a placeholder length of 2^30 for each stream
         // and no index.
         std::string avi = WithFields(WholeMovie(), {{"avih", kAvihFrames, 0}});
         avi.resize(avi.rfind("idx1"));
         PutLittleAt(avi, 4, 0xFFFFFFFFu, 4);
         PutLittleAt(avi, Offset(avi, "movi") - 4, 0xFFFFFFFFu, 4);
         for (std::size_t at = avi.find("strh"); at != std::string::npos;
              at = avi.find("strh", at + 4)) {
           PutLittleAt(avi, at + kStrhLength, 1u << 30, 4);
         }
         return avi;
       }},
      {"NoFrameRate", "frame-rate.avi",
       [] {
         return WithFields(
             WholeMovie(),
             {{"avih", kAvihMicroseconds, 0}, {"strh", kStrhScale, 0}, {"strh", kStrhRate, 0}});
       }},
  };
}

std::string BrokenMovieNamed(std::string_view name) {
  for (const BrokenMovie& movie : BrokenMovies()) {
    if (movie.name == name) return movie.bytes();
  }
  throw std::invalid_argument("no broken movie " + std::string(name));
}

std::vector<int> OutcomeIn(const MovieOutcomes& outcomes, std::string_view name) {
  const auto found = outcomes.find(name);
  if (found == outcomes.end()) {
    throw std::invalid_argument("no outcome for the broken movie " + std::string(name));
  }
  return found->second;
}

}  // namespace pennon::test
