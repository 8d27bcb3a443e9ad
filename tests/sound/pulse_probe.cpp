#include "pulse_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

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

namespace {

// A recording of 16-bit samples, as parecord writes it.
struct Recording {
  int channels = 0;
  int sampleRate = 0;
  std::string samples;
};

// Read here rather than by the program's own WAV reader, which the sound tests check: the RIFF
// chunks in turn, a PCM format of 16 bits and the data that follows it (up to the file's end
// where a recording cut short claims more).
std::optional<Recording> ReadRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  const auto le = [&bytes](std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
      value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
  };
  Recording recording;
  bool pcm16 = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t size = le(at + 4, 4);
    if (bytes.compare(at, 4, "fmt ") == 0 && at + 24 <= bytes.size()) {
      pcm16 = le(at + 8, 2) == 1 && le(at + 22, 2) == 16;
      recording.channels = static_cast<int>(le(at + 10, 2));
      recording.sampleRate = static_cast<int>(le(at + 12, 4));
    } else if (bytes.compare(at, 4, "data") == 0) {
      if (!pcm16 || recording.channels == 0 || recording.sampleRate == 0) return std::nullopt;
      recording.samples =
          bytes.substr(at + 8, std::min<std::uint64_t>(size, bytes.size() - at - 8));
      return recording;
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

Audible MeasureAudible(const std::filesystem::path& file) {
  const std::optional<Recording> sound = ReadRecording(file);
  if (!sound) {
    ADD_FAILURE() << "no 16-bit recording in " << file;
    return {};
  }
  const std::size_t frames =
      sound->samples.size() / (2 * static_cast<std::size_t>(sound->channels));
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
