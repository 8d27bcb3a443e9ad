// Uncompressed AVI movies: 24-bit DIB frames of a moving colour-bar pattern, optionally
// interleaved with a PCM tone, with an idx1 index.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "bitmap_info.h"
#include "byte_writer.h"
#include "media_writer.h"
#include "pcm_detail.h"

namespace pennon::media {
namespace {

using detail::put_fourcc;
using detail::put_u16;
using detail::put_u32;

constexpr std::uint32_t kAvifHasIndex = 0x10;
constexpr std::uint32_t kAvifIsInterleaved = 0x100;
constexpr std::uint32_t kAviifKeyframe = 0x10;

struct StreamHeader {
  std::string_view type;
  std::string_view handler;
  std::uint32_t scale, rate, length, buffer_size, sample_size;
  std::int16_t width, height;
};

std::string strh(const StreamHeader& h) {
  std::string out;
  put_fourcc(out, h.type);
  put_fourcc(out, h.handler);
  put_u32(out, 0);  // flags
  put_u16(out, 0);  // priority
  put_u16(out, 0);  // language
  put_u32(out, 0);  // initial frames
  put_u32(out, h.scale);
  put_u32(out, h.rate);
  put_u32(out, 0);  // start
  put_u32(out, h.length);
  put_u32(out, h.buffer_size);
  put_u32(out, 0xFFFFFFFF);  // quality: default
  put_u32(out, h.sample_size);
  put_u16(out, 0);  // frame rectangle: left, top, right, bottom
  put_u16(out, 0);
  put_u16(out, static_cast<std::uint16_t>(h.width));
  put_u16(out, static_cast<std::uint16_t>(h.height));
  return out;
}

std::string stream_list(const StreamHeader& header, const std::string& format) {
  std::string body;
  detail::put_chunk(body, "strh", strh(header));
  detail::put_chunk(body, "strf", format);
  return detail::riff_list("LIST", "strl", body);
}

struct Chunk {
  std::string_view id;
  std::string data;
};

}  // namespace

Rgb colour_bars(int x, int y, int frame, int width, int height) {
  static constexpr std::array<Rgb, 8> kBars{{{255, 255, 255},
                                             {255, 255, 0},
                                             {0, 255, 255},
                                             {0, 255, 0},
                                             {255, 0, 255},
                                             {255, 0, 0},
                                             {0, 0, 255},
                                             {0, 0, 0}}};
  if (y >= height * 3 / 4) return {0, 0, 0};
  const long shifted = (static_cast<long>(x) + 2L * frame) % width;
  return kBars[static_cast<std::size_t>(shifted * 8 / width)];
}

std::string avi(const AviSpec& movie) {
  detail::check_size(movie.width, movie.height);
  if (movie.width > 32767 || movie.height > 32767) throw std::invalid_argument("frame too large");
  if (movie.frames < 1 || movie.fps < 1)
    throw std::invalid_argument("frames and fps must be positive");

  const auto frames = static_cast<std::uint32_t>(movie.frames);
  const auto fps = static_cast<std::uint32_t>(movie.fps);
  const std::size_t frame_bytes = detail::dib_stride(movie.width) * movie.height;

  std::string audio_pcm, audio_format;
  std::uint32_t block_align = 0, audio_samples = 0, audio_byte_rate = 0;
  if (movie.audio) {
    const PcmFormat& f = movie.audio->format;
    audio_format = detail::wave_format(f);  // also rejects a format we do not make
    block_align = static_cast<std::uint32_t>(f.channels * f.bits / 8);
    audio_byte_rate = static_cast<std::uint32_t>(f.rate) * block_align;
    audio_samples = static_cast<std::uint32_t>(std::uint64_t{frames} * f.rate / fps);
    Tone tone;
    tone.freqs_hz = {movie.audio->freq_hz};
    tone.volume = movie.audio->volume;
    audio_pcm = detail::pcm_samples(tone, f, audio_samples);
  }

  // The movie data, one video chunk per frame, each followed by the sound that plays with it.
  std::vector<Chunk> chunks;
  std::size_t max_audio_chunk = 0;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const int frame = static_cast<int>(i);
    chunks.push_back({"00db", detail::dib_pixels(movie.width, movie.height, [&](int x, int y) {
                        return colour_bars(x, y, frame, movie.width, movie.height);
                      })});
    if (movie.audio) {
      const auto rate = static_cast<std::uint64_t>(movie.audio->format.rate);
      const std::size_t from = i * rate / fps * block_align;
      const std::size_t to = (i + 1ULL) * rate / fps * block_align;
      if (to > from) {
        chunks.push_back({"01wb", audio_pcm.substr(from, to - from)});
        max_audio_chunk = std::max(max_audio_chunk, to - from);
      }
    }
  }

  std::string movi;
  std::string index;
  for (const Chunk& c : chunks) {
    put_fourcc(index, c.id);
    put_u32(index, kAviifKeyframe);
    put_u32(index, static_cast<std::uint32_t>(4 + movi.size()));  // from the "movi" type field
    put_u32(index, static_cast<std::uint32_t>(c.data.size()));
    detail::put_chunk(movi, c.id, c.data);
  }

  const auto largest = static_cast<std::uint32_t>(std::max(frame_bytes, max_audio_chunk));
  std::string avih;
  put_u32(avih, 1000000 / fps);  // microseconds per frame
  put_u32(avih, static_cast<std::uint32_t>(frame_bytes) * fps + audio_byte_rate);
  put_u32(avih, 0);  // padding granularity
  put_u32(avih, kAvifHasIndex | (movie.audio ? kAvifIsInterleaved : 0));
  put_u32(avih, frames);
  put_u32(avih, 0);  // initial frames
  put_u32(avih, movie.audio ? 2 : 1);
  put_u32(avih, largest);
  put_u32(avih, static_cast<std::uint32_t>(movie.width));
  put_u32(avih, static_cast<std::uint32_t>(movie.height));
  for (int i = 0; i < 4; ++i) put_u32(avih, 0);  // reserved

  const auto w = static_cast<std::int16_t>(movie.width);
  const auto h = static_cast<std::int16_t>(movie.height);
  std::string hdrl;
  detail::put_chunk(hdrl, "avih", avih);
  hdrl += stream_list(
      {"vids", "DIB ", 1, fps, frames, static_cast<std::uint32_t>(frame_bytes), 0, w, h},
      detail::bitmap_info_header(movie.width, movie.height));
  if (movie.audio) {
    hdrl +=
        stream_list({"auds", std::string_view("\0\0\0\0", 4), block_align, audio_byte_rate,
                     audio_samples, static_cast<std::uint32_t>(max_audio_chunk), block_align, 0, 0},
                    audio_format);
  }

  std::string body = detail::riff_list("LIST", "hdrl", hdrl);
  body += detail::riff_list("LIST", "movi", movi);
  detail::put_chunk(body, "idx1", index);
  return detail::riff_list("RIFF", "AVI ", body);
}

}  // namespace pennon::media
