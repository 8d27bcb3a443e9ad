// The menu window's tests share one Qt application, on the offscreen platform, whose program
// folder is a disc folder made for the run. The pennon program's tests start it as a process of
// its own on the X display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app_qt_support.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  const pennon::test::TempFolder disc("pennon-app-qt-disc");
  pennon::QtPlatform qt(argc, argv, disc.path().string(), {});
  pennon::test::SetAppQt(qt, disc.path());
  return RUN_ALL_TESTS();
}
