#include "platform/qt/multimedia/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace pennon {
namespace {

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

}  // namespace

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() {
  Stop();
}

void QtSoundOutput::Stop() {
  if (!sink_) return;
  sink_->stop();
  sink_.reset();
}

void QtSoundOutput::OpenAhead() {
  (void)QMediaDevices::defaultAudioOutput();
}

void QtSoundOutput::Play(WavSound sound, bool loop) {
  Stop();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;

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
