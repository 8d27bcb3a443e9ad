// Picture files for the hostile-media tests of every backend: whole ones, which must load, and
// broken ones (cut short, corrupt, claiming huge sizes), which must be error 481 "Invalid picture".
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace pennon::test {

// A gradient picture of `width` x `height` in "PNG" or "JPG", made by the backend's own encoder.
using PictureEncoder = std::function<std::string(const char* format, int width, int height)>;

inline constexpr int kPictureWidth = 64, kPictureHeight = 48;

struct PictureFile {
  const char* name;  // the test's name
  const char* file;  // the file's name on disc (the menu writes it in capitals)
  std::function<std::string()> bytes;
};

void PrintTo(const PictureFile& file, std::ostream* out);

// A whole file of each format, and variants that the checks of completeness must let through.
std::vector<PictureFile> WholePictures(const PictureEncoder& encode);
std::vector<PictureFile> BrokenPictures(const PictureEncoder& encode);

}  // namespace pennon::test
