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

#include "platform/qt/qt_movie_surface.h"

class QAudioOutput;
class QEventLoop;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace pennon {

class MoviePlayer final : public QObject {
 public:
  // An existing host file. Nothing is loaded until Load. `reportFirstFrame`, when set, is called
  // once the first frame reaches the box it is drawn in, with the time since Load began.
  explicit MoviePlayer(std::string hostPath,
                       std::function<void(std::chrono::milliseconds)> reportFirstFrame = {});
  ~MoviePlayer() override;
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  // Loads the movie and waits until the decoder has taken it: 0, or the error code of a file that
  // cannot be played or a decoder that does not answer.
  int Load();
  void SetSoundOn(bool on);
  // Draws the movie into the box from now on (nullptr: nowhere).
  void ShowIn(QWidget* box);
  // The movie's size in pixels: the decoder's when it knows it, else the file header's.
  std::optional<QSize> Size() const;
  // Plays from the current position. With `wait`, returns only when the movie has ended (0) or
  // has failed or stalled (its error code); user input meanwhile waits in the queue.
  int Play(bool wait);
  // Stops the movie; a wait in Play ends with 0.
  void Stop();

 private:
  enum class Phase { kIdle, kLoading, kPlaying };

  int Wait(Phase phase);
  void Finish(int code);
  void OnStatus();
  void NoteProgress();
  void OnFrame(const QVideoFrame& frame);
  void OnTick();

  std::string hostPath_;
  std::function<void(std::chrono::milliseconds)> reportFirstFrame_;
  QElapsedTimer sinceLoad_;
  std::optional<QSize> headerSize_;
  std::chrono::milliseconds headerDuration_{0};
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
