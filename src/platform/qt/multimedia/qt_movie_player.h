// One movie of the multimedia device: its GStreamer pipeline, the box it is drawn in, and the
// waits that keep the window responsive to nothing but the movie while it loads and plays.
#pragma once

#include <gst/gst.h>

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/media/msvideo1.h"
#include "platform/qt/multimedia/qt_movie_surface.h"
#include "platform/qt/qt_multimedia.h"

class QEventLoop;

namespace pennon {

// The pipeline is built for the AVI file and nothing else: the demultiplexer, then for each of
// its first picture and sound streams a branch made when the stream appears. MS Video-1 pictures
// are decoded here, raw pictures and PCM sound need no decoder, and only other codecs are found
// by GStreamer's decoder search. Pictures reach the box through an application sink, sound the
// system's output. The open sets the pipeline going towards a pause at its first picture and
// returns as that picture arrives, so that the box shows it as soon as it is given.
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

  // On GStreamer's threads.
  static void OnStream(GstElement* demuxer, GstPad* pad, gpointer self);
  static GstBusSyncReply OnMessage(GstBus* bus, GstMessage* message, gpointer self);
  static GstFlowReturn OnPreroll(GstElement* sink, gpointer self);
  static GstFlowReturn OnSample(GstElement* sink, gpointer self);
  void LinkStream(GstPad* pad);
  GstElement* PictureBranch(const GstStructure* stream, GstElement*& sink);
  GstElement* SoundBranch(const GstStructure* stream, GstElement*& sink);
  void HandOver(GstSample* sample);

  // On the window's thread.
  int Wait(Phase phase);
  void Finish(int code);
  void CheckDone();
  void NoteProgress();
  void OnFrame(QImage frame);
  void ShowFrame();
  void OnTick();

  std::string hostPath_;
  MovieHeader header_;
  std::function<void()> firstFrameShown_;
  GstElement* pipeline_ = nullptr;
  QPointer<MovieSurface> surface_;
  QImage frame_;  // the latest picture

  // Shared with GStreamer's threads.
  std::atomic<bool> hasPictures_ = false;
  std::atomic<bool> hasSound_ = false;
  std::optional<MsVideo1Decoder> decoder_;  // the picture stream's, when it is MS Video-1
  mutable std::mutex mutex_;                // guards what follows
  GstElement* volume_ = nullptr;            // the sound branch's, once it is made
  bool soundOn_ = true;
  QSize streamSize_;  // the picture stream's size, once it appears

  bool prerolled_ = false;
  bool failed_ = false;
  bool ended_ = false;
  Phase phase_ = Phase::kIdle;
  std::optional<int> outcome_;  // how the running wait ends
  QEventLoop* loop_ = nullptr;  // the running wait's loop
  QElapsedTimer since_;         // since the wait began
  qint64 lastProgressMs_ = 0;   // on that clock: the last new position or frame
  gint64 lastPosition_ = -1;  // the sound's position at the last tick, for movies without pictures
};

}  // namespace pennon
