#include "platform/qt/qt_movie_player.h"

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
#include <fstream>
#include <utility>

#include "platform/mci_command.h"
#include "platform/qt/qt_screen_arrival.h"

namespace pennon {
namespace {

using namespace std::chrono_literals;

// The AVI main header lies within the file's first list; this much of the file holds it.
constexpr std::streamsize kHeaderBytes = 64 * 1024;
// A decoder that has not taken the file by then never will.
constexpr std::chrono::milliseconds kLoadLimit = 10s;
// A movie that has shown nothing new for this long after its expected end has stalled.
constexpr std::chrono::milliseconds kStallLimit = 5s;
constexpr std::chrono::milliseconds kTick = 250ms;

std::string FileStart(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(kHeaderBytes), '\0');
  in.read(bytes.data(), kHeaderBytes);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

MoviePlayer::MoviePlayer(std::string hostPath,
                         std::function<void(std::chrono::milliseconds)> reportFirstFrame)
    : hostPath_(std::move(hostPath)), reportFirstFrame_(std::move(reportFirstFrame)) {
  const std::string start = FileStart(hostPath_);
  if (const auto size = AviFrameSize(start)) headerSize_ = QSize(size->first, size->second);
  if (const auto duration = AviDuration(start)) {
    headerDuration_ = std::chrono::duration_cast<std::chrono::milliseconds>(*duration);
  }
}

MoviePlayer::~MoviePlayer() {
  delete surface_.data();
  delete player_;  // before the outputs it feeds
}

int MoviePlayer::Load() {
  sinceLoad_.start();
  // Starting a decoder takes long enough to be seen: the window the movie plays in, shown just
  // before, is drawn first.
  LetShownWindowsReachTheScreen();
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
  if (headerSize_) return headerSize_;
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
  if (reportFirstFrame_) {
    reportFirstFrame_(std::chrono::milliseconds(sinceLoad_.elapsed()));
    reportFirstFrame_ = nullptr;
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
      headerDuration_.count() > 0 ? headerDuration_.count() : player_->duration();
  if (now > expectedEnd + kStallLimit.count() && now - lastProgressMs_ > kStallLimit.count()) {
    Finish(kMciDeviceNotReady);
  }
}

}  // namespace pennon
