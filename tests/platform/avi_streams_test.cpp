// Which AVI files a device may be handed without waiting on them for ever: the broken movies of
// the hostile-media tests whose streams cannot be played or whose movie list claims more than the
// file holds are refused, the rest is left to the device, also when the head read holds only the
// header list.
#include <gtest/gtest.h>

#include <string>

#include "broken_movies.h"
#include "platform/media/avi_header.h"

namespace pennon::test {
namespace {

TEST(AviStreamsPlayable, RefusesStreamsWithoutATypeOrRateAndAMovieListPastTheEnd) {
  for (const char* name :
       {"UnknownStreamType", "NoFrameRate", "MovieListSizeLies", "CutInFrames"}) {
    const std::string avi = BrokenMovieNamed(name);
    EXPECT_FALSE(AviStreamsPlayable(avi, avi.size())) << name;
  }
}

TEST(AviStreamsPlayable, LeavesTheRestToTheDevice) {
  const std::string whole = WholeMovie();
  EXPECT_TRUE(AviStreamsPlayable(whole, whole.size()));
  // Only the head is read: up to the movie list's header, of a file that holds all of it.
  const std::size_t movieList = whole.find("movi") - 8;
  EXPECT_TRUE(AviStreamsPlayable(std::string_view(whole).substr(0, movieList), whole.size()));
  // A movie written to a pipe runs to the file's end, as players read it.
  for (const char* name : {"TextNamedAvi", "WrittenToAPipe"}) {
    const std::string avi = BrokenMovieNamed(name);
    EXPECT_TRUE(AviStreamsPlayable(avi, avi.size())) << name;
  }
}

}  // namespace
}  // namespace pennon::test
