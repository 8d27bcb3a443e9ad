// Broken picture files as a menu's background through the Win32 backend's picture loading: each is
// the run-time error "Invalid picture" naming the file, keeps the picture shown before, leaves no
// GDI object behind and takes bounded memory, however large the picture claims to be.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "broken_pictures.h"
#include "hostile_bytes.h"
#include "platform/runtime_error.h"
#include "platform/win32/win32_usage.h"
#include "wic_encoded.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
// Far below what any of the claimed sizes would take (60000 x 60000 pixels: 13 GiB).
constexpr std::size_t kMemoryBound = 32 * kMiB;

class Win32Pictures : public FormTest {
 protected:
  Win32Pictures() { Make(TestWindow("AutoMain")).ShowModeless(); }
};

class Win32WholePictures : public Win32Pictures, public ::testing::Test {};

// But for PNG, which Windows' picture loading does not decode (Wine's does; the backend refuses
// it on both).
TEST_F(Win32WholePictures, LoadAndAreDrawnButForPng) {
  for (const PictureFile& picture : WholePictures(WicEncoded)) {
    const std::string path = folder_.Write(picture.file, picture.bytes());
    if (std::string_view(picture.file).ends_with(".png")) {
      EXPECT_THROW(form_->LoadPicture("", path), RuntimeError) << picture.file;
      continue;
    }
    EXPECT_NO_THROW(form_->LoadPicture("", path)) << picture.file;
    EXPECT_EQ(PropText(form_->Get("", Prop::Picture)), path);
  }
  // The GIF's first 8 x 8 block is colour 0, black; the next one to the right colour 1, red.
  Pump();
  SIZE size;
  const std::vector<COLORREF> pixels = ClientPixels(size);
  EXPECT_EQ(pixels.at(2 * size.cx + 2), RGB(0, 0, 0));
  EXPECT_EQ(pixels.at(2 * size.cx + 10), RGB(255, 0, 0));
}

class Win32HostilePicture : public Win32Pictures, public ::testing::TestWithParam<PictureFile> {};

// The peak working set cannot be reset: ctest runs each case in a process of its own, so the peak
// before the load is that of the start. A whole picture is loaded first, so that the system's
// decoders have made their own objects before they are counted.
TEST_P(Win32HostilePicture, IsAnInvalidPictureErrorWithoutLeftovers) {
  const std::string whole = folder_.Write("whole.bmp", Bmp(kPictureWidth, kPictureHeight));
  form_->LoadPicture("", whole);
  const std::string path = folder_.Write(GetParam().file, GetParam().bytes());
  const Usage before = MeasureUsage();
  try {
    form_->LoadPicture("", path);
    ADD_FAILURE() << "the picture loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 481);
    EXPECT_EQ(error.description(), "Invalid picture: " + path);
  }
  const Usage after = MeasureUsage();
  EXPECT_EQ(PropText(form_->Get("", Prop::Picture)), whole) << "the picture before stays";
  // Wine may free objects of its own meanwhile: fewer is no fault.
  EXPECT_LE(after.gdiProbed, before.gdiProbed) << "GDI objects left behind";
  EXPECT_LT(after.peakWorkingSet, std::max(before.peakWorkingSet, before.workingSet + kMemoryBound))
      << "peak " << after.peakWorkingSet / kMiB << " MiB, before " << before.workingSet / kMiB
      << " MiB";
}

INSTANTIATE_TEST_SUITE_P(Files, Win32HostilePicture,
                         ::testing::ValuesIn(BrokenPictures(WicEncoded)),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pennon::test
