#include "movie_support.h"

#include <QPalette>
#include <QtTest/QTest>
#include <cstdlib>
#include <fstream>

#include "media_writer.h"
#include "platform/qt/qt_handles.h"

namespace pennon::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pennon-mci-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

BoxWindow::BoxWindow(int width, int height) : window_(std::make_unique<QWidget>()) {
  window_->resize(width + 40, height + 40);
  box_ = new QWidget(window_.get());
  box_->setGeometry(20, 20, width, height);
  box_->setAutoFillBackground(true);
  QPalette palette = box_->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(kBoxColour));
  box_->setPalette(palette);
  handle_ = RegisterHandle(box_);
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) throw std::runtime_error("window not shown");
}

void BoxWindow::DestroyBox() {
  delete box_;
  box_ = nullptr;
}

std::string BarsAvi(int width, int height, int frames, bool sound) {
  media::AviSpec movie;
  movie.width = width;
  movie.height = height;
  movie.frames = frames;
  movie.fps = 25;
  if (sound) movie.audio = media::AviAudio{};
  return media::avi(movie);
}

int Send(QtMci& mci, const std::string& command, std::string* reply) {
  MciReply answer = mci.SendString(command);
  if (reply) *reply = std::move(answer.text);
  return answer.code;
}

std::string OpenCommand(const std::string& file, const std::string& alias) {
  return "open \"" + file + "\" Alias " + alias;
}

}  // namespace pennon::test
