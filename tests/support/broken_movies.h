// Movie files for the hostile-media tests of every backend: a whole AVI with pictures and sound,
// and broken ones (cut short, unknown streams, sizes, counts and rates that lie).
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pennon::test {

// 10 frames of 64 x 48 at 25 a second, with a sound track.
std::string WholeMovie();

struct BrokenMovie {
  const char* name;  // the test's name
  const char* file;
  std::function<std::string()> bytes;
};

void PrintTo(const BrokenMovie& file, std::ostream* out);

std::vector<BrokenMovie> BrokenMovies();

// The bytes of the broken movie of that name; std::invalid_argument if there is none.
std::string BrokenMovieNamed(std::string_view name);

// What a backend's table gives the broken movie of that name (the codes of the movie routine's
// commands); std::invalid_argument if it gives nothing, so that every movie added to the list
// needs an outcome on every backend.
using MovieOutcomes = std::map<std::string_view, std::vector<int>>;
std::vector<int> OutcomeIn(const MovieOutcomes& outcomes, std::string_view name);

}  // namespace pennon::test
