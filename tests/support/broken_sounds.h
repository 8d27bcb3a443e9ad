// Sound files for the hostile-media tests of every backend: broken WAV files (cut short, sizes that
// lie, formats no output plays) and what of each may be heard.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "wav_builder.h"

namespace pennon::test {

// The format of the whole sound that the broken ones are made from: 500 ms of a stereo tone.
inline constexpr WavSpec kWholeSound{kTagPcm, 2, 44100, 16};
Bytes WholeSound();

enum class Heard { kNothing, kWhatIsThere };

struct BrokenSound {
  const char* name;  // the test's name
  const char* file;
  std::function<Bytes()> bytes;
  Heard heard;
};

void PrintTo(const BrokenSound& file, std::ostream* out);

std::vector<BrokenSound> BrokenSounds();

}  // namespace pennon::test
