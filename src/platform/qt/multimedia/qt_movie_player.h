// One movie of the multimedia device: its decoder, its sound, the box it is drawn in, and the
// waits that keep the window responsive to nothing but the movie while it loads and plays.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/multimedia/qt_movie_surface.h"
#include "platform/qt/qt_multimedia.h"

class QAudioOutput;
class QEventLoop;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace pennon {

class MoviePlayer final : public QObject, public Movie {
 public:
  MoviePlayer(std::string hostPath, MovieHeader header, std::function<void()> firstFrameShown);
  ~MoviePlayer() override;
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  int Load() override;
  void SetSoundOn(bool on) override;
  void ShowIn(QWidget* box) override;
  std::optional<QSize> Size() const override;
  int Play(bool wait) override;
  void Stop() override;

 private:
  enum class Phase { kIdle, kLoading, kPlaying };

  int Wait(Phase phase);
  void Finish(int code);
  void OnStatus();
  void NoteProgress();
  void OnFrame(const QVideoFrame& frame);
  void OnTick();

  std::string hostPath_;
  MovieHeader header_;
  std::function<void()> firstFrameShown_;
  QMediaPlayer* player_ = nullptr;
  QVideoSink* sink_ = nullptr;
  QAudioOutput* audio_ = nullptr;  // none when there is no sound output at all
  QPointer<MovieSurface> surface_;

  Phase phase_ = Phase::kIdle;
  std::optional<int> outcome_;  // how the running wait ends
  QEventLoop* loop_ = nullptr;  // the running wait's loop
  QElapsedTimer since_;         // since the wait began
  qint64 lastProgressMs_ = 0;   // on that clock: the last new position or frame
};

}  // namespace pennon
