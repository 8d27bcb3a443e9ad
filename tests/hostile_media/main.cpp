// Runs the hostile-media tests in one Qt platform made as the pennon program makes it: on the X
// display when there is one, else offscreen, with HOME and the caches in a temporary folder so
// that GStreamer's plugin cache neither reads nor leaves anything of the user's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/qt_platform.h"
#include "test_platform.h"
#include "wav_builder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* display = std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 0);
  const pennon::test::TempDir home;
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_CACHE_HOME", (home.path() / "cache").c_str(), 1);
  const pennon::test::TempDir programFolder;
  pennon::QtPlatform qt(argc, argv, programFolder.path().string(), {});
  pennon::test::SetTestPlatform(qt, programFolder.path());
  return RUN_ALL_TESTS();
}
