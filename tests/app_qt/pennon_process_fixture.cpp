/*
 * Runs the program as a child process and observes it through its standard error and its exit
 * status. SetUp must have copied the program before Start can launch it. Trace drains the pipe, so
 * a caller that needs the whole history has to add up the pieces, as WaitForTheMovieToPlay does.
 */
#include "pennon_process_fixture.h"

#include <QProcessEnvironment>
#include <filesystem>

#include "x_session.h"

namespace pennon::test {

void PennonProcessFixture::SetUp() {
  // GTEST_FAIL returns from SetUp, and the test body is then skipped.
  if (const std::string missing = MissingDisplay(); !missing.empty()) GTEST_FAIL() << missing;
  if (const std::string failure = HoldDisplay(); !failure.empty()) GTEST_FAIL() << failure;
  // The program looks for its menu file beside itself: each test has its own disc.
  std::filesystem::copy_file(PENNON_PROGRAM, disc_.path() / "pennon");
}

void PennonProcessFixture::TearDown() {
  // Still running only when a test stopped early.
  if (pennon_.state() != QProcess::NotRunning) {
    pennon_.kill();
    pennon_.waitForFinished(10000);
  }
}

void PennonProcessFixture::Write(const std::string& name, const std::string& content) {
  WriteFile(disc_.path() / name, content);
}

void PennonProcessFixture::Start(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Replaces an inherited platform such as offscreen, for the child only.
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("PENNON_TRACE", "1");
  pennon_.setProcessEnvironment(environment);
  pennon_.setWorkingDirectory(QString::fromStdString(disc_.path().string()));
  pennon_.start(QString::fromStdString((disc_.path() / "pennon").string()), arguments);
  ASSERT_TRUE(pennon_.waitForStarted(30000)) << pennon_.errorString().toStdString();
}

int PennonProcessFixture::ExitStatus() {
  // The state is tested first because waitForFinished also returns false for a process that has
  // already ended.
  if (pennon_.state() != QProcess::NotRunning && !pennon_.waitForFinished(60000)) return -1;
  return pennon_.exitStatus() == QProcess::NormalExit ? pennon_.exitCode() : -1;
}

std::string PennonProcessFixture::Trace() {
  return pennon_.readAllStandardError().toStdString();
}

::testing::AssertionResult PennonProcessFixture::WaitForTheMovieToPlay(std::string& trace) {
  // The last command traced before the play, which is traced only on its return.
  const std::string where = "Mci \"where PLAYAVI destination\" -> 0\n";
  const bool placed = WaitWhileRunning(
      pennon_,
      [&] {
        trace += Trace();
        return trace.find(where) != std::string::npos;
      },
      30000);
  if (!placed) return ::testing::AssertionFailure() << "the movie did not start\n" << trace;
  if (trace.find(kMoviePlayReturned) != std::string::npos) {
    return ::testing::AssertionFailure() << "the movie ended too soon\n" << trace;
  }
  return ::testing::AssertionSuccess();
}

// Integer division gives the point 500, 368.
void PennonProcessFixture::ClickExitButton(const std::string& window) {
  // 6240, 5280 twips, 2535 x 495: the middle of 416, 352 and 169 x 33 pixels.
  ClickAt(window, 416 + 169 / 2, 352 + 33 / 2);
}

}  // namespace pennon::test
