// Broken picture files as a menu's background through the Qt backend's picture loading: each is
// the run-time error "Invalid picture" naming the file as the menu wrote it, in bounded memory,
// however large the picture claims to be.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "hostile_bytes.h"
#include "platform/runtime_error.h"
#include "process_memory.h"
#include "qt_test_support.h"
#include "wav_builder.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
// Far below what any of the claimed sizes would take (60000 x 60000 pixels: 13 GiB).
constexpr std::size_t kMemoryBound = 32 * kMiB;
constexpr int kWidth = 64, kHeight = 48;
constexpr std::uint32_t kHuge = 60000;
// Below the side the backend refuses outright, far beyond what any background could need.
constexpr std::uint32_t kLarge = 16000;

std::string Cut(std::string bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

std::string Png() {
  return QtEncoded("PNG", kWidth, kHeight);
}
std::string Jpeg() {
  return QtEncoded("JPG", kWidth, kHeight);
}

// BMP: 14-byte file header, then the 40-byte info header.
constexpr std::size_t kBmpWidth = 18, kBmpHeight = 22, kBmpBits = 28;

std::string BmpWithSize(std::int32_t width, std::int32_t height) {
  std::string bmp = Bmp(kWidth, kHeight);
  PutLittleAt(bmp, kBmpWidth, static_cast<std::uint32_t>(width), 4);
  PutLittleAt(bmp, kBmpHeight, static_cast<std::uint32_t>(height), 4);
  return bmp;
}

// JPEG: the frame header after its marker FF C0 holds length (2), precision (1), height (2),
// width (2) and the number of components (1), all big-endian.
std::string JpegFrameField(std::size_t field, std::uint32_t value, int length) {
  std::string jpeg = Jpeg();
  PutBigAt(jpeg, Offset(jpeg, "\xFF\xC0") + 2 + field, value, length);
  return jpeg;
}

std::string JpegWithSize(std::uint32_t width, std::uint32_t height) {
  std::string jpeg = JpegFrameField(3, height, 2);
  PutBigAt(jpeg, Offset(jpeg, "\xFF\xC0") + 2 + 5, width, 2);
  return jpeg;
}

// GIF: the screen's size at 6, then the 12-byte colour table at 13 and the image descriptor at 25,
// whose size lies at 30; the LZW code size follows the descriptor at 35.
constexpr std::size_t kGifScreen = 6, kGifImage = 30, kGifCodeSize = 35;

std::string GifWithSize(std::uint32_t width, std::uint32_t height) {
  std::string gif = Gif(kWidth, kHeight);
  for (std::size_t at : {kGifScreen, kGifImage}) {
    PutLittleAt(gif, at, width, 2);
    PutLittleAt(gif, at + 2, height, 2);
  }
  return gif;
}

// A graphic control extension (no transparency, no delay) before the image.
std::string GifWithExtension() {
  std::string gif = Gif(kWidth, kHeight);
  gif.insert(kGifImage - 5, std::string("\x21\xF9\x04\0\0\0\0\0", 8));
  return gif;
}

std::string Corrupted(std::string bytes, std::size_t at, char value) {
  bytes.at(at) = value;
  return bytes;
}

struct BrokenPicture {
  const char* name;  // the test's name
  const char* file;  // the file's name on disc (the menu writes it in capitals)
  std::function<std::string()> bytes;
};

void PrintTo(const BrokenPicture& file, std::ostream* out) {
  *out << file.file;
}

const BrokenPicture kBrokenPictures[] = {
    {"EmptyFile", "empty.jpg", [] { return std::string(); }},
    {"TextNamedPng", "text.png",
     [] { return std::string("This is a text file, not a picture.\r\n"); }},

    {"BmpCutInHeader", "cut-header.bmp", [] { return Cut(Bmp(kWidth, kHeight), 30); }},
    {"BmpCutInPixels", "cut-pixels.bmp",
     [] { return Cut(Bmp(kWidth, kHeight), 54 + 3 * kWidth * kHeight / 2); }},
    {"BmpSevenBitsAPixel", "seven-bits.bmp",
     [] { return Corrupted(Bmp(kWidth, kHeight), kBmpBits, 7); }},
    {"BmpPixelsPastTheEnd", "offset.bmp",
     [] {
       std::string bmp = Bmp(kWidth, kHeight);
       PutLittleAt(bmp, 10, 0x7FFFFFF0, 4);  // where the pixels begin
       return bmp;
     }},
    {"BmpClaims60000Square", "huge.bmp", [] { return BmpWithSize(kHuge, kHuge); }},
    {"BmpClaims60000SquareTopDown", "huge-top-down.bmp",
     [] { return BmpWithSize(kHuge, -static_cast<std::int32_t>(kHuge)); }},
    {"BmpClaims16000Square", "large.bmp", [] { return BmpWithSize(kLarge, kLarge); }},

    {"PngCutInHeader", "cut-header.png", [] { return Cut(Png(), 20); }},
    {"PngCutInPixels", "cut-pixels.png", [] { return Cut(Png(), Png().size() / 2); }},
    {"PngHeaderChecksumWrong", "checksum.png",
     [] {
       std::string png = Png();
       const std::size_t checksum = Offset(png, "IHDR") + 17;
       return Corrupted(png, checksum, static_cast<char>(png.at(checksum) ^ 0x55));
     }},
    {"PngClaims60000Square", "huge.png", [] { return PngWithSize(Png(), kHuge, kHuge); }},
    {"PngClaims16000Square", "large.png", [] { return PngWithSize(Png(), kLarge, kLarge); }},

    {"JpegCutInHeader", "cut-header.jpg", [] { return Cut(Jpeg(), 40); }},
    {"JpegCutInScan", "cut-scan.jpg",
     [] {
       const std::string jpeg = Jpeg();
       const std::size_t scan = Offset(jpeg, "\xFF\xDA");
       return Cut(jpeg, scan + (jpeg.size() - scan) / 2);
     }},
    {"JpegNoComponents", "no-components.jpg", [] { return JpegFrameField(7, 0, 1); }},
    {"JpegClaims60000Square", "huge.jpg", [] { return JpegWithSize(kHuge, kHuge); }},

    {"GifCutInHeader", "cut-header.gif", [] { return Cut(Gif(kWidth, kHeight), 16); }},
    {"GifCutInPixels", "cut-pixels.gif",
     [] {
       const std::string gif = Gif(kWidth, kHeight);
       return Cut(gif, gif.size() / 2);
     }},
    {"GifCodeSizeTwelve", "code-size.gif",
     [] { return Corrupted(Gif(kWidth, kHeight), kGifCodeSize, 12); }},
    {"GifClaims60000Square", "huge.gif", [] { return GifWithSize(kHuge, kHuge); }},
};

// A menu window's form with its disc on drive D:, whose pictures folder holds the test files.
class PictureFixture : public testing::QtFixture {
 protected:
  void SetUp() override {
    paths.MapDrive('D', disc.path().string());
    FormDesign design;
    design.name = "AutoMain";
    design.width = 9000;
    design.height = 6000;
    form = MakeForm(design);
    form->ShowModeless();
  }
  // The file on disc, and the path as the menu names it: upper case, backslashes, drive D:.
  std::string Place(const std::string& file, const std::string& bytes) {
    WriteBytes(disc.path() / "pictures" / file, bytes);
    return AuthoredPath("pictures", file);
  }

  TempDir disc;
  std::unique_ptr<Form> form;
};

TEST_F(PictureFixture, TheUnbrokenFilesLoad) {
  const struct {
    const char* file;
    std::string bytes;
  } pictures[] = {
      {"whole.bmp", Bmp(kWidth, kHeight)},
      {"whole.png", Png()},
      {"whole.jpg", Jpeg()},
      {"whole.gif", Gif(kWidth, kHeight)},
      // Variants the checks of completeness must let through.
      {"top-down.bmp", BmpWithSize(kWidth, -kHeight)},
      {"padded.jpg", Jpeg() + std::string(16, '\0')},
      {"extension.gif", GifWithExtension()},
  };
  for (const auto& picture : pictures) {
    const std::string path = Place(picture.file, picture.bytes);
    EXPECT_NO_THROW(form->LoadPicture("", path)) << picture.file;
    EXPECT_EQ(PropText(form->Get("", Prop::Picture)), path);
  }
  // The GIF's first 8 x 8 block is colour 0, black; the next one to the right colour 1, red.
  const QImage shot = QtFormView::Of(*form).Window()->grab().toImage();
  EXPECT_EQ(shot.pixel(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(10, 2), qRgb(255, 0, 0));
}

class HostilePicture : public PictureFixture,
                       public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(HostilePicture, IsAnInvalidPictureErrorInBoundedMemory) {
  const std::string path = Place(GetParam().file, GetParam().bytes());
  const std::size_t before = ResidentBytes();
  const bool peakMeasured = ResetPeakResident();
  try {
    form->LoadPicture("", path);
    ADD_FAILURE() << "the picture loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 481);
    EXPECT_EQ(error.description(), "Invalid picture: " + path);
  }
  EXPECT_EQ(PropText(form->Get("", Prop::Picture)), "") << "no picture is kept";
  if (kMeasureMemory && peakMeasured) {
    EXPECT_LT(PeakResidentBytes(), before + kMemoryBound)
        << "peak " << PeakResidentBytes() / kMiB << " MiB, before " << before / kMiB << " MiB";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePicture, ::testing::ValuesIn(kBrokenPictures),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pennon::test
