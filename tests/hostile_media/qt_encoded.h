// The test pictures in the formats that the tests cannot write byte by byte, through Qt's encoders.
#pragma once

#include <string>

namespace pennon::test {

// A gradient picture of `width` x `height` in `format` ("PNG" or "JPG").
std::string QtEncoded(const char* format, int width, int height);

}  // namespace pennon::test
