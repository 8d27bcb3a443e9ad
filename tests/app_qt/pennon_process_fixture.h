// The pennon program as a process of its own on the X display, started from a disc folder of the
// test's own with a copy of the program beside its menu file, tracing to its standard error.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

#include "app_qt_support.h"

namespace pennon::test {

class PennonProcessFixture : public ::testing::Test {
 protected:
  // Fails the test without an X display, holds a connection to it (see HoldDisplay); puts the
  // program on the disc.
  void SetUp() override;
  void TearDown() override;

  void Write(const std::string& name, const std::string& content);

  // Starts the program from the disc's folder, on the X display, tracing to its stderr.
  void Start(const QStringList& arguments);

  // The exit status once the program has ended; -1 when it crashed or does not end.
  int ExitStatus();

  std::string Trace();

  // The trace's line when the intro movie's play has returned.
  static constexpr const char* kMoviePlayReturned = "Mci \"play PLAYAVI wait\" -> 0\n";
  // Waits, adding the trace to `trace`, until the intro movie is placed in its box and plays:
  // its play has not returned yet.
  ::testing::AssertionResult WaitForTheMovieToPlay(std::string& trace);

  // Clicks the exit button of a menu window that keeps the button where the design puts it.
  static void ClickExitButton(const std::string& window);

  TempFolder disc_{"pennon-app-qt-run"};
  QProcess pennon_;
};

}  // namespace pennon::test
