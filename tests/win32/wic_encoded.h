// The test pictures in the formats that the tests cannot write byte by byte, through the Windows
// Imaging Component's encoders (COM must be started on the calling thread).
#pragma once

#include <string>

namespace pennon::test {

// A gradient picture of `width` x `height` in `format` ("PNG" or "JPG").
std::string WicEncoded(const char* format, int width, int height);

}  // namespace pennon::test
