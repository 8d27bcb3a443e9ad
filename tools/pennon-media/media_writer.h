// Writers for the media a menu disc carries: PCM WAV sounds, 24-bit BMP pictures and
// uncompressed AVI movies. Each function returns the whole file as a byte string.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennon::media {

struct PcmFormat {
  int rate = 22050;  // samples per second
  int channels = 1;
  int bits = 16;  // 8 (unsigned) or 16 (signed)
};

struct Tone {
  std::vector<double> freqs_hz{440.0};  // mixed at equal weight; empty means silence
  int ms = 200;
  double volume = 0.5;  // peak level, 0 to 1 of full scale
  int fade_ms = 5;      // linear fade in and out so the sound starts and ends without a click
  int decay_ms = 0;     // exponential decay time constant; 0 keeps the level steady
};

// Interleaved PCM samples of the tone, as they stand in a WAV data chunk.
std::string pcm(const Tone& tone, const PcmFormat& format);
std::string wav(const Tone& tone, const PcmFormat& format);
std::string wav_silence(int ms, const PcmFormat& format);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// "RRGGBB", with or without a leading '#'; throws std::invalid_argument otherwise.
Rgb rgb_from_hex(std::string_view hex);
// A colour on the command line: six hexadecimal digits "RRGGBB" as rgb_from_hex reads them, or
// else a colour as a menu file writes it, one number from 0 to 16777215 whose bytes run blue,
// green, red ("255", "&HFF0000"). Throws std::invalid_argument for anything else, a system
// colour among them: it has no colour of its own.
Rgb rgb_from_colour_argument(std::string_view text);

using PixelFn = std::function<Rgb(int x, int y)>;  // y = 0 is the top row

struct Stripes {
  int period = 0;  // diagonal stripes every `period` pixels; 0 for none
  Rgb color{255, 255, 255};
  double mix = 0.08;  // how much of `color` a stripe blends in
};

PixelFn vertical_gradient(Rgb top, Rgb bottom, int height, Stripes stripes = {});
std::string bmp(int width, int height, const PixelFn& pixel);

struct AviAudio {
  PcmFormat format;
  double freq_hz = 440.0;
  double volume = 0.3;
};

struct AviSpec {
  int width = 160;
  int height = 120;
  int frames = 25;
  int fps = 25;
  std::optional<AviAudio> audio;  // a PCM track interleaved with the frames
};

// Frame `frame` of the test pattern: eight colour bars over the top three quarters that move
// left by two pixels a frame, black below them.
Rgb colour_bars(int x, int y, int frame, int width, int height);
std::string avi(const AviSpec& movie);

}  // namespace pennon::media
