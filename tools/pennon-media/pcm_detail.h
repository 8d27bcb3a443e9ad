// PCM pieces shared by WAV files and the audio track of an AVI movie.
#pragma once

#include <cstddef>
#include <string>

#include "media_writer.h"

namespace pennon::media::detail {

// The 16-byte PCM format block of a WAV "fmt " chunk and an AVI audio "strf" chunk.
// Throws std::invalid_argument for a format the writers do not make.
std::string wave_format(const PcmFormat& format);

// `count` sample frames of the tone (tone.ms is not used), with its fades at both ends.
std::string pcm_samples(const Tone& tone, const PcmFormat& format, std::size_t count);

}  // namespace pennon::media::detail
