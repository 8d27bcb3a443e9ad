#include "qt_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/qt/qt_screen_arrival.h"

namespace pennon {
namespace {

// The output's stream ends as soon as the source runs dry, dropping what it still buffers; the
// trailing silence lets the last of the sound reach the speaker.
constexpr int kTrailingSilenceMs = 250;

// Feeds PCM samples to the output once, or over and over without a gap.
class PcmSource final : public QIODevice {
 public:
  PcmSource(std::vector<std::uint8_t> samples, bool loop, QObject* parent)
      : QIODevice(parent), samples_(std::move(samples)), loop_(loop) {}

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return static_cast<qint64>(loop_ ? samples_.size() : samples_.size() - pos_);
  }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 written = 0;
    while (written < maxSize) {
      if (pos_ == samples_.size()) {
        if (!loop_) break;
        pos_ = 0;
      }
      const auto count = std::min<std::size_t>(static_cast<std::size_t>(maxSize - written),
                                               samples_.size() - pos_);
      std::memcpy(data + written, samples_.data() + pos_, count);
      pos_ += count;
      written += static_cast<qint64>(count);
    }
    return written;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::vector<std::uint8_t> samples_;
  std::size_t pos_ = 0;
  bool loop_;
};

QAudioFormat::SampleFormat ToQt(WavSampleFormat format) {
  switch (format) {
    case WavSampleFormat::kUInt8:
      return QAudioFormat::UInt8;
    case WavSampleFormat::kInt16:
      return QAudioFormat::Int16;
    case WavSampleFormat::kInt32:
      return QAudioFormat::Int32;
    case WavSampleFormat::kFloat32:
      return QAudioFormat::Float;
  }
  return QAudioFormat::Unknown;
}

void AppendSilence(WavSound& sound, int milliseconds) {
  const std::size_t frames = static_cast<std::size_t>(sound.sampleRate) * milliseconds / 1000;
  const std::uint8_t silence = sound.format == WavSampleFormat::kUInt8 ? 0x80 : 0x00;
  sound.samples.insert(sound.samples.end(), frames * sound.BytesPerFrame(), silence);
}

bool IsRooted(const std::string& name) {
  const bool drive =
      name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
  return drive || name[0] == '/' || name[0] == '\\';
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string FindSoundFile(const std::string& name, const std::string& programFolder,
                          const PathMapper& mapper) {
  if (name.empty()) return {};
  std::string path = mapper.ToHost(name);
  if (IsFile(path)) return path;
  if (IsRooted(name)) return {};
  PathMapper fromProgramFolder = mapper;
  fromProgramFolder.SetCurrentDirectory(programFolder);
  path = fromProgramFolder.ToHost(name);
  return IsFile(path) ? path : std::string();
}

QtSound::QtSound(std::string programFolder, PathMapper mapper)
    : programFolder_(std::move(programFolder)), mapper_(std::move(mapper)) {}

QtSound::~QtSound() {
  Stop();
}

void QtSound::Stop() {
  arrivalWait_.reset();
  pending_.reset();
  if (!sink_) return;
  sink_->stop();
  sink_.reset();
}

std::string QtSound::HostPath(const std::string& file) const {
  const std::string folder = programFolder_.empty()
                                 ? QCoreApplication::applicationDirPath().toStdString()
                                 : programFolder_;
  return FindSoundFile(file, folder, mapper_);
}

QtSound::FileStamp QtSound::StampOf(const std::string& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  stamp.written = std::filesystem::last_write_time(path, error);
  return stamp;
}

std::optional<WavSound> QtSound::ReadSound(const std::string& path) const {
  const auto found = readAhead_.find(path);
  if (found != readAhead_.end() && found->second.stamp == StampOf(path)) {
    return found->second.sound.get();
  }
  return LoadWavFile(path);
}

void QtSound::PrepareSoundFile(const std::string& file) {
  const std::string path = HostPath(file);
  if (path.empty() || readAhead_.count(path)) return;
  // The stamp is taken first: a file changed while it is read fails the comparison and is read
  // again when played.
  const FileStamp stamp = StampOf(path);
  readAhead_.emplace(
      path, ReadAhead{std::async(std::launch::async, [path] { return LoadWavFile(path); }).share(),
                      stamp});
  if (outputOpening_) return;
  // Opening the sound output the first time takes several milliseconds: done once the window
  // is on screen, not at the first hover.
  outputOpening_ = std::make_unique<QObject>();
  WhenShownWindowsReachTheScreen(outputOpening_.get(),
                                 [] { (void)QMediaDevices::defaultAudioOutput(); });
}

void QtSound::PlaySoundFile(const std::string& file, int flags) {
  Stop();
  const std::string path = HostPath(file);
  if (path.empty()) return;
  std::optional<WavSound> sound = ReadSound(path);
  if (!sound) return;
  pending_ = Pending{std::move(*sound), (flags & kSndLoop) != 0};
  // Opening the sound output the first time takes a few milliseconds: a window on its way to
  // the screen is drawn first (the sound follows too soon after to be heard as late).
  arrivalWait_ = std::make_unique<QObject>();
  WhenShownWindowsReachTheScreen(arrivalWait_.get(), [this] { StartPending(); });
}

void QtSound::StartPending() {
  if (!pending_) return;
  Pending pending = std::move(*pending_);
  pending_.reset();
  WavSound& sound = pending.sound;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;

  const bool loop = pending.loop;
  if (!loop) AppendSilence(sound, kTrailingSilenceMs);
  QAudioFormat format;
  format.setSampleRate(sound.sampleRate);
  format.setChannelCount(sound.channels);
  format.setSampleFormat(ToQt(sound.format));
  sink_ = std::make_unique<QAudioSink>(device, format);
  // A loop keeps half a second queued on the server, so that a busy moment of the program
  // never opens a gap in it; one-shots keep the default, which starts them soonest.
  if (loop) sink_->setBufferSize(format.bytesForDuration(500000));
  auto* source = new PcmSource(std::move(sound.samples), loop, sink_.get());
  source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  if (!loop) {
    // Ends the stream once the sound has been handed over, so that nothing lingers on the
    // output. Queued: the output must not be stopped from inside its own notification.
    QObject::connect(
        sink_.get(), &QAudioSink::stateChanged, sink_.get(),
        [sink = sink_.get()](QAudio::State state) {
          if (state == QAudio::IdleState) sink->stop();
        },
        Qt::QueuedConnection);
  }
  sink_->start(source);
}

}  // namespace pennon
