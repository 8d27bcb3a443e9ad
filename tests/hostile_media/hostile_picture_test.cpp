// Broken picture files as a menu's background through the Qt backend's picture loading: each is
// the run-time error "Invalid picture" naming the file as the menu wrote it, in bounded memory,
// however large the picture claims to be.
#include <gtest/gtest.h>

#include <string>

#include "broken_pictures.h"
#include "hostile_bytes.h"
#include "platform/runtime_error.h"
#include "process_memory.h"
#include "qt_encoded.h"
#include "qt_test_support.h"
#include "wav_builder.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
// Far below what any of the claimed sizes would take (60000 x 60000 pixels: 13 GiB).
constexpr std::size_t kMemoryBound = 32 * kMiB;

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
  for (const PictureFile& picture : WholePictures(QtEncoded)) {
    const std::string path = Place(picture.file, picture.bytes());
    EXPECT_NO_THROW(form->LoadPicture("", path)) << picture.file;
    EXPECT_EQ(PropText(form->Get("", Prop::Picture)), path);
  }
  // The GIF's first 8 x 8 block is colour 0, black; the next one to the right colour 1, red.
  const QImage shot = QtFormView::Of(*form).Window()->grab().toImage();
  EXPECT_EQ(shot.pixel(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(10, 2), qRgb(255, 0, 0));
}

class HostilePicture : public PictureFixture, public ::testing::WithParamInterface<PictureFile> {};

TEST_P(HostilePicture, IsAnInvalidPictureErrorInBoundedMemory) {
  const std::string path = Place(GetParam().file, GetParam().bytes());
  const std::size_t before = ResidentBytes();
  ResetPeakResident();
  try {
    form->LoadPicture("", path);
    ADD_FAILURE() << "the picture loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 481);
    EXPECT_EQ(error.description(), "Invalid picture: " + path);
  }
  EXPECT_EQ(PropText(form->Get("", Prop::Picture)), "") << "no picture is kept";
  if (kMeasureMemory) {
    EXPECT_LT(PeakResidentBytes(), before + kMemoryBound)
        << "peak " << PeakResidentBytes() / kMiB << " MiB, before " << before / kMiB << " MiB";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePicture, ::testing::ValuesIn(BrokenPictures(QtEncoded)),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pennon::test
