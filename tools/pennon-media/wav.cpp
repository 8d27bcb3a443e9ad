// PCM tones and the WAV files that hold them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "byte_writer.h"
#include "media_writer.h"
#include "pcm_detail.h"

namespace pennon::media {
namespace {

void check(const PcmFormat& format) {
  if (format.rate <= 0) throw std::invalid_argument("sample rate must be positive");
  if (format.channels < 1 || format.channels > 8)
    throw std::invalid_argument("channels must be between 1 and 8");
  if (format.bits != 8 && format.bits != 16) throw std::invalid_argument("bits must be 8 or 16");
}

std::size_t sample_count(int ms, const PcmFormat& format) {
  if (ms < 0) throw std::invalid_argument("duration must not be negative");
  return static_cast<std::size_t>(std::llround(static_cast<double>(ms) * format.rate / 1000.0));
}

// Level of the envelope at sample i of n: fades at both ends, optional decay.
double envelope(std::size_t i, std::size_t n, const Tone& tone, int rate) {
  double level = 1.0;
  const double fade = std::max(0.0, tone.fade_ms * rate / 1000.0);
  if (fade >= 1.0) {
    const double from_edge = static_cast<double>(std::min(i, n - 1 - i));
    level = std::min(1.0, from_edge / fade);
  }
  if (tone.decay_ms > 0) level *= std::exp(-static_cast<double>(i) * 1000.0 / rate / tone.decay_ms);
  return level;
}

void put_sample(std::string& out, double value, int bits) {
  value = std::clamp(value, -1.0, 1.0);
  if (bits == 8) {
    out.push_back(static_cast<char>(static_cast<std::uint8_t>(std::lround(128.0 + value * 127.0))));
  } else {
    detail::put_u16(
        out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767.0))));
  }
}

}  // namespace

namespace detail {

std::string wave_format(const PcmFormat& format) {
  check(format);
  const auto block_align = static_cast<std::uint16_t>(format.channels * format.bits / 8);
  std::string out;
  put_u16(out, 1);  // PCM
  put_u16(out, static_cast<std::uint16_t>(format.channels));
  put_u32(out, static_cast<std::uint32_t>(format.rate));
  put_u32(out, static_cast<std::uint32_t>(format.rate) * block_align);
  put_u16(out, block_align);
  put_u16(out, static_cast<std::uint16_t>(format.bits));
  return out;
}

}  // namespace detail

std::string detail::pcm_samples(const Tone& tone, const PcmFormat& format, std::size_t count) {
  check(format);
  std::string out;
  out.reserve(count * static_cast<std::size_t>(format.channels * format.bits / 8));
  for (std::size_t i = 0; i < count; ++i) {
    double value = 0.0;
    const double t = static_cast<double>(i) / format.rate;
    for (double f : tone.freqs_hz) value += std::sin(2.0 * std::numbers::pi * f * t);
    if (!tone.freqs_hz.empty()) {
      value *= tone.volume / static_cast<double>(tone.freqs_hz.size()) *
               envelope(i, count, tone, format.rate);
    }
    for (int c = 0; c < format.channels; ++c) put_sample(out, value, format.bits);
  }
  return out;
}

std::string pcm(const Tone& tone, const PcmFormat& format) {
  check(format);
  return detail::pcm_samples(tone, format, sample_count(tone.ms, format));
}

std::string wav(const Tone& tone, const PcmFormat& format) {
  std::string body;
  detail::put_chunk(body, "fmt ", detail::wave_format(format));
  detail::put_chunk(body, "data", pcm(tone, format));
  return detail::riff_list("RIFF", "WAVE", body);
}

std::string wav_silence(int ms, const PcmFormat& format) {
  Tone silence;
  silence.freqs_hz.clear();
  silence.ms = ms;
  return wav(silence, format);
}

}  // namespace pennon::media
