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
  std::string home = (std::filesystem::temp_directory_path() / "pennon-movie-XXXXXX").string();
  if (!mkdtemp(home.data())) return 2;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
  int status = 0;
  {
    QApplication application(argc, argv);
    status = RUN_ALL_TESTS();
  }
  std::filesystem::remove_all(home);
  return status;
}
