// The pennon program run in this process on the real Qt backend (offscreen), on the disc folder
// that main made: its menu window's widgets, and the sounds it asks for, recorded instead of
// played.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "startup/program.h"

namespace pennon {
class QtFormView;
}

namespace pennon::test {

// Stands in for the sound device: one "file flags" line per sound asked for.
class RecordingSound final : public Sound {
 public:
  std::vector<std::string> played;
  void PlaySoundFile(const std::string& file, int flags) override {
    played.push_back(file + " " + std::to_string(flags));
  }
};

class MenuWindowFixture : public ::testing::Test {
 protected:
  // Empties the disc folder.
  void SetUp() override;
  void TearDown() override;

  // Writes the menu file into the program's folder, runs the start-up as the pennon program does
  // and waits until the menu window is on the screen.
  void Start(const std::string& menu);

  QWidget* Window() const;
  QLabel* Label(std::string_view name) const;
  // The label's rectangle in the window's own coordinates.
  QRect InWindow(const QLabel* label) const;

  RecordingSound sounds_;
  std::unique_ptr<Program> program_;
  QtFormView* form_ = nullptr;
};

}  // namespace pennon::test
