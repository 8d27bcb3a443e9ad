// The multimedia module's interface: the parts of the Qt backend that need Qt Multimedia live in
// a shared module of their own, loaded at the first sound or movie. Qt Multimedia brings a score
// of libraries (the sound server's client, Qt Network, codecs) whose loading would otherwise
// delay every start, including the many menus that never play anything.
//
// The module needs nothing from the program but Qt and these declarations: a sound's samples
// are decoded and a movie's file header read before they are handed over.
#pragma once

#include <QSize>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/wav_data.h"

class QWidget;

namespace pennon {

// The one sound output stream.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Stops what plays, then plays the samples once (to their end, then the stream closes) or
  // over and over until the next call. Silent when there is no output device.
  virtual void Play(WavSound sound, bool loop) = 0;
  virtual void Stop() = 0;
  // Looks the output device up ahead, which takes several milliseconds the first time.
  virtual void OpenAhead() = 0;
};

// What the file's own header says of a movie.
struct MovieHeader {
  std::optional<QSize> frameSize;
  std::chrono::milliseconds duration{0};  // 0 when the header gives none
};

// One movie: its decoder, its sound and the box it is drawn in.
class Movie {
 public:
  virtual ~Movie() = default;
  // Loads the movie and waits until the decoder has taken it: 0, or the error code of a file that
  // cannot be played or a decoder that does not answer.
  virtual int Load() = 0;
  virtual void SetSoundOn(bool on) = 0;
  // Draws the movie into the box from now on (nullptr: nowhere).
  virtual void ShowIn(QWidget* box) = 0;
  // The movie's size in pixels: the decoder's when it knows it, else the file header's.
  virtual std::optional<QSize> Size() const = 0;
  // Plays from the current position. With `wait`, returns only when the movie has ended (0) or
  // has failed or stalled (its error code); user input meanwhile waits in the queue.
  virtual int Play(bool wait) = 0;
  // Stops the movie; a wait in Play ends with 0.
  virtual void Stop() = 0;
};

class Multimedia {
 public:
  virtual ~Multimedia() = default;
  virtual std::unique_ptr<SoundOutput> CreateSoundOutput() = 0;
  // An existing host file; nothing is loaded until Load. `firstFrameShown`, when set, is called
  // once, when the first frame reaches the box.
  virtual std::unique_ptr<Movie> CreateMovie(std::string hostPath, MovieHeader header,
                                             std::function<void()> firstFrameShown) = 0;
};

// The module's file, found through the program's run path, and its one exported function.
inline constexpr char kMultimediaModuleFile[] = "libpennon-qt-multimedia.so";
inline constexpr char kMultimediaEntry[] = "PennonQtMultimedia";
using MultimediaEntry = Multimedia* (*)();

}  // namespace pennon
