// Looks at the private PulseAudio server of the tests from outside: the streams playing on it and
// what its null sink ("nullsink") played.
#pragma once

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pennon::test {

struct SinkInput {
  int id = 0;
  std::string sampleSpec;  // as pactl writes it, e.g. "s16le 2ch 44100Hz"
};

// The streams playing now.
std::vector<SinkInput> SinkInputs();

// Records the null sink's monitor into a WAV file from construction until Stop().
class MonitorRecorder {
 public:
  explicit MonitorRecorder(std::filesystem::path file);
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // True once the recording stream runs and the sink plays new streams at once.
  bool Ready();
  // How much sound the recording holds so far, by the sink's own clock: the file's data at its
  // byte rate (parecord writes as it records and fills in the sizes at the end).
  std::chrono::milliseconds Recorded() const;
  // Ends the recording and closes the file.
  void Stop();

 private:
  std::filesystem::path file_;
  QProcess process_;
};

// The audible part of a recording: from the first to the last sample louder than 5 % of full
// scale, and the longest stretch of quiet inside it.
struct Audible {
  double durationMs = 0;
  double longestGapMs = 0;
};

// Nothing audible gives zeros; a file that is not a 16-bit WAV fails the calling test.
Audible MeasureAudible(const std::filesystem::path& file);

}  // namespace pennon::test
