// The command and movie path rules: the input's first line is the program's folder, the rest the
// command (or movie file) as the menu file wrote it.
#include <string>

#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "mainwindow/command_launch.h"
#include "menufile/utf8_text.h"
#include "movie/avi_movie.h"
#include "platform/fake/fake_platform.h"

namespace pennon::fuzz {

void FuzzCommandPaths(std::string_view data) {
  const std::size_t newline = data.find('\n');
  const std::string folder(data.substr(0, newline));
  const std::string command(newline == std::string_view::npos ? std::string_view()
                                                              : data.substr(newline + 1));
  FakeRunTime runTime;
  runTime.SetProgramFolder(folder);

  const std::string prefix = LeftChars(command, 5);
  if (prefix != "path+" && prefix != "root+") {
    PENNON_FUZZ_CHECK(CommandTarget(command, runTime) == command);
  } else {
    const std::string base = prefix == "path+" ? runTime.ProgramFolder() : runTime.DriveRoot();
    const std::string rest = MidChars(command, 6);
    const std::string path = CommandTarget(command, runTime);
    // The base, then the rest with at most one separator dropped.
    PENNON_FUZZ_CHECK(path.starts_with(base));
    PENNON_FUZZ_CHECK(path.size() == base.size() + rest.size() ||
                      path.size() + 1 == base.size() + rest.size());
    PENNON_FUZZ_CHECK(rest.ends_with(path.substr(base.size())));
  }

  const std::string movie = ResolveMoviePath(command, runTime);
  if (LeftChars(command, 5) != "path+") {
    PENNON_FUZZ_CHECK(movie == command);
  } else {
    // The folder, one separator (the folder's, the rest's or one added), then the rest.
    const std::string rest = MidChars(command, 6);
    PENNON_FUZZ_CHECK(movie.starts_with(folder));
    const std::size_t joined = folder.size() + rest.size();
    PENNON_FUZZ_CHECK(movie.size() + 1 >= joined && movie.size() <= joined + 1);
    PENNON_FUZZ_CHECK(movie.ends_with(rest) ||
                      (movie.size() + 1 == joined && movie.ends_with(rest.substr(1))));
  }
}

}  // namespace pennon::fuzz
