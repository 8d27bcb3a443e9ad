// Runs the movie device's tests in one application object: on the X display when there is one,
// else offscreen, with HOME and the cache in a temporary folder so that GStreamer's plugin cache
// neither reads nor leaves anything of the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests start afresh, so that a child can talk to another sound server.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* display = std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 0);
  // A death test's child runs this again: it keeps the folder its parent made and removes.
  const char* inherited = std::getenv("PENNON_MOVIE_TEST_HOME");
  const bool own = inherited == nullptr;
  std::string home = own ? (std::filesystem::temp_directory_path() / "pennon-movie-XXXXXX").string()
                         : std::string(inherited);
  if (own && !mkdtemp(home.data())) return 2;
  setenv("PENNON_MOVIE_TEST_HOME", home.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
  int status = 0;
  {
    QApplication application(argc, argv);
    status = RUN_ALL_TESTS();
  }
  if (own) std::filesystem::remove_all(home);
  return status;
}
