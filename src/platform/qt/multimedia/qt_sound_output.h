// The sound output stream on Qt Multimedia: PCM samples to the default output device.
#pragma once

#include <memory>

#include "platform/qt/qt_multimedia.h"

class QAudioSink;

namespace pennon {

class QtSoundOutput final : public SoundOutput {
 public:
  QtSoundOutput();
  ~QtSoundOutput() override;
  QtSoundOutput(const QtSoundOutput&) = delete;
  QtSoundOutput& operator=(const QtSoundOutput&) = delete;

  void Play(WavSound sound, bool loop) override;
  void Stop() override;
  void OpenAhead() override;

 private:
  // The one output stream; it owns the source that feeds it.
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace pennon
