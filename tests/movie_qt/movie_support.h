// Helpers of the movie device's tests: fixture files and a window with a picture box.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/qt/qt_mci.h"

namespace pennon::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to the file `name` in this folder; its full path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// A window on the screen holding a picture box of `width` × `height` pixels in a plain colour
// that no test movie uses, registered under a handle as the forms register theirs.
class BoxWindow {
 public:
  static constexpr QRgb kBoxColour = 0xff5a8c3c;

  BoxWindow(int width, int height);
  QWidget* window() const { return window_.get(); }
  QWidget* box() const { return box_; }
  std::int64_t handle() const { return handle_; }
  // Destroys the box, as unloading its form does.
  void DestroyBox();

 private:
  std::unique_ptr<QWidget> window_;
  QWidget* box_;
  std::int64_t handle_;
};

// An uncompressed AVI of moving colour bars at 25 frames a second, with a tone when `sound`.
std::string BarsAvi(int width, int height, int frames, bool sound = false);

// Sends a command and returns its code, with the reply in `reply` when given.
int Send(QtMci& mci, const std::string& command, std::string* reply = nullptr);

// The command that opens `file` under `alias`, the file in double quotes.
std::string OpenCommand(const std::string& file, const std::string& alias);

}  // namespace pennon::test
