#include "pulse_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/qt/wav_file.h"
#include "platform/wav_data.h"

namespace pennon::test {
namespace {

// The recorder asks for little latency; the sink gets there once it has played what it rendered
// ahead before. Until then the start of a new stream is lost to the monitor.
constexpr long kReadyLatencyUs = 50000;

std::string Run(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    output.append(buffer, n);
  }
  return output;
}

std::string TrimmedEnd(std::string rest) {
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
  return rest;
}

}  // namespace

std::vector<SinkInput> SinkInputs() {
  // One line a stream: index, sink, client, driver and the sample format, separated by tabs.
  std::istringstream output(Run("LC_ALL=C pactl list short sink-inputs 2>/dev/null"));
  std::vector<SinkInput> inputs;
  for (std::string line; std::getline(output, line);) {
    const std::size_t lastTab = line.rfind('\t');
    if (line.empty() || lastTab == std::string::npos) continue;
    inputs.push_back({std::atoi(line.c_str()), TrimmedEnd(line.substr(lastTab + 1))});
  }
  return inputs;
}

MonitorRecorder::MonitorRecorder(std::filesystem::path file) : file_(std::move(file)) {
  process_.start("parecord", {"--device=nullsink.monitor", "--latency-msec=5", "--file-format=wav",
                              QString::fromStdString(file_.string())});
}

MonitorRecorder::~MonitorRecorder() {
  Stop();
}

bool MonitorRecorder::Ready() {
  if (process_.state() != QProcess::Running ||
      Run("LC_ALL=C pactl list short source-outputs 2>/dev/null").empty()) {
    return false;
  }
  std::istringstream sinks(Run("LC_ALL=C pactl list sinks 2>/dev/null"));
  for (std::string line; std::getline(sinks, line);) {
    const std::size_t at = line.find("\tLatency: ");
    if (at != std::string::npos) return std::atol(line.c_str() + at + 10) < kReadyLatencyUs;
  }
  return false;
}

std::chrono::milliseconds MonitorRecorder::Recorded() const {
  std::ifstream in(file_, std::ios::binary);
  std::string head(512, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const std::size_t format = head.find("fmt ");
  const std::size_t data = head.find("data");
  if (format == std::string::npos || data == std::string::npos || format + 20 > head.size()) {
    return std::chrono::milliseconds(0);
  }
  std::uint32_t byteRate = 0;
  std::memcpy(&byteRate, head.data() + format + 16, 4);  // little-endian, as the host
  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  if (error || byteRate == 0 || size < data + 8) return std::chrono::milliseconds(0);
  return std::chrono::milliseconds((size - data - 8) * 1000 / byteRate);
}

void MonitorRecorder::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();  // parecord finishes the file on SIGTERM
  process_.waitForFinished(5000);
}

Audible MeasureAudible(const std::filesystem::path& file) {
  const std::optional<WavSound> sound = LoadWavFile(file.string());
  if (!sound || sound->format != WavSampleFormat::kInt16) {
    ADD_FAILURE() << "no 16-bit recording in " << file;
    return {};
  }
  const std::size_t frames = sound->samples.size() / sound->BytesPerFrame();
  const int threshold = 32767 / 20;
  std::optional<std::size_t> first;
  std::size_t last = 0;
  std::size_t longestGap = 0;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    bool loud = false;
    for (int channel = 0; channel < sound->channels; ++channel) {
      std::int16_t value;
      std::memcpy(&value, sound->samples.data() + (frame * sound->channels + channel) * 2, 2);
      loud = loud || value > threshold || value < -threshold;
    }
    if (!loud) continue;
    if (first) longestGap = std::max(longestGap, frame - last - 1);
    if (!first) first = frame;
    last = frame;
  }
  if (!first) return {};
  const double msPerFrame = 1000.0 / sound->sampleRate;
  return {static_cast<double>(last - *first + 1) * msPerFrame,
          static_cast<double>(longestGap) * msPerFrame};
}

}  // namespace pennon::test
