#include "platform/qt/multimedia/qt_movie_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <utility>

#include "platform/mci_command.h"

namespace pennon {
namespace {

using namespace std::chrono_literals;

// A decoder that has not taken the file by then never will.
constexpr std::chrono::milliseconds kLoadLimit = 10s;
// A movie that has shown nothing new for this long after its expected end has stalled.
constexpr std::chrono::milliseconds kStallLimit = 5s;
constexpr std::chrono::milliseconds kTick = 250ms;

}  // namespace

MoviePlayer::MoviePlayer(std::string hostPath, MovieHeader header,
                         std::function<void()> firstFrameShown)
    : hostPath_(std::move(hostPath)),
      header_(std::move(header)),
      firstFrameShown_(std::move(firstFrameShown)) {}

MoviePlayer::~MoviePlayer() {
  delete surface_.data();
  delete player_;  // before the outputs it feeds
}

int MoviePlayer::Load() {
  // Qt's GStreamer player crashes when it cannot build its pipeline; with no decoder at all the
  // file cannot be played, and the device says so instead.
  if (QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty()) return kMciInvalidFile;
  player_ = new QMediaPlayer(this);
  sink_ = new QVideoSink(this);
  player_->setVideoSink(sink_);
  // Without any sound output the movie plays silently rather than failing on its sound track.
  if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull()) {
    audio_ = new QAudioOutput(device, this);
    player_->setAudioOutput(audio_);
  }
  connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MoviePlayer::OnStatus);
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] { Finish(kMciInvalidFile); });
  // A movie with pictures moves on by its frames; the position alone follows the sound's clock,
  // which a broken sound header can stretch to hours.
  connect(player_, &QMediaPlayer::positionChanged, this, [this] {
    if (!player_->hasVideo()) NoteProgress();
  });
  connect(sink_, &QVideoSink::videoFrameChanged, this, &MoviePlayer::OnFrame);
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(hostPath_)));
  return Wait(Phase::kLoading);
}

void MoviePlayer::SetSoundOn(bool on) {
  if (audio_) audio_->setMuted(!on);
}

void MoviePlayer::ShowIn(QWidget* box) {
  delete surface_.data();
  if (!box) return;
  surface_ = new MovieSurface(box);
  if (const QVideoFrame frame = sink_->videoFrame(); frame.isValid()) {
    surface_->SetFrame(frame);
  }
}

std::optional<QSize> MoviePlayer::Size() const {
  if (const QSize decoded = sink_->videoSize(); !decoded.isEmpty()) return decoded;
  if (header_.frameSize) return header_.frameSize;
  const QSize described = player_->metaData().value(QMediaMetaData::Resolution).toSize();
  if (!described.isEmpty()) return described;
  return std::nullopt;
}

int MoviePlayer::Play(bool wait) {
  if (player_->error() != QMediaPlayer::NoError) return kMciInvalidFile;
  player_->play();
  return wait ? Wait(Phase::kPlaying) : 0;
}

void MoviePlayer::Stop() {
  player_->stop();
  Finish(0);
}

// Runs a nested loop that handles everything but user input, which stays queued for the
// caller, until the phase has its outcome.
int MoviePlayer::Wait(Phase phase) {
  phase_ = phase;
  outcome_.reset();
  since_.start();
  lastProgressMs_ = 0;
  if (player_->error() != QMediaPlayer::NoError) Finish(kMciInvalidFile);
  OnStatus();
  if (!outcome_) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(kTick);
    connect(&tick, &QTimer::timeout, this, &MoviePlayer::OnTick);
    tick.start();
    loop_ = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    loop_ = nullptr;
  }
  phase_ = Phase::kIdle;
  return *outcome_;
}

void MoviePlayer::Finish(int code) {
  if (phase_ == Phase::kIdle || outcome_) return;
  outcome_ = code;
  if (loop_) loop_->quit();
}

void MoviePlayer::OnStatus() {
  const QMediaPlayer::MediaStatus status = player_->mediaStatus();
  if (status == QMediaPlayer::InvalidMedia) {
    Finish(kMciInvalidFile);
  } else if (phase_ == Phase::kLoading) {
    if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) Finish(0);
  } else if (phase_ == Phase::kPlaying && status == QMediaPlayer::EndOfMedia) {
    Finish(0);
  }
}

void MoviePlayer::NoteProgress() {
  if (phase_ == Phase::kPlaying) lastProgressMs_ = since_.elapsed();
}

void MoviePlayer::OnFrame(const QVideoFrame& frame) {
  NoteProgress();
  if (!surface_ || !frame.isValid()) return;
  surface_->SetFrame(frame);
  if (firstFrameShown_) {
    firstFrameShown_();
    firstFrameShown_ = nullptr;
  }
}

void MoviePlayer::OnTick() {
  const qint64 now = since_.elapsed();
  if (phase_ == Phase::kLoading) {
    if (now > kLoadLimit.count()) Finish(kMciDeviceNotReady);
    return;
  }
  // The file's own header says how long its pictures last; the decoder's length, which a broken
  // sound track can stretch, counts only when the header gives none.
  const qint64 expectedEnd =
      header_.duration.count() > 0 ? header_.duration.count() : player_->duration();
  if (now > expectedEnd + kStallLimit.count() && now - lastProgressMs_ > kStallLimit.count()) {
    Finish(kMciDeviceNotReady);
  }
}

}  // namespace pennon
