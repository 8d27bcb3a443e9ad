// Background pictures: drawn at their own size from the top-left, under transparent labels;
// missing files and files that hold no picture are run-time errors.
#include <QFile>
#include <QTemporaryDir>

#include "qt_test_support.h"

namespace pennon::testing {
namespace {

constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

class FormPictureTest : public QtFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(kRed);
    picture.setPixel(39, 29, kBlue);
    ASSERT_TRUE(picture.save(Path("pic.bmp"), "BMP"));
    FormDesign design;
    design.name = "Splash";
    design.border = BorderStyle::None;
    design.width = 1500;
    design.height = 900;
    design.backColour = 0x0000FF00;
    design.controls = {LabelDesign("over", 0, 0, 300, 300, "", {})};
    form = MakeForm(design);
    form->ShowModeless();
  }
  QString Path(const char* name) const { return folder.filePath(name); }
  std::string Core(const char* name) const { return Path(name).toStdString(); }
  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir folder;
  std::unique_ptr<Form> form;
};

TEST_F(FormPictureTest, PictureIsDrawnAtItsOwnSizeUnderTransparentLabels) {
  // Another letter case than on disc: the path is looked up ignoring case.
  const std::string path = Core("PIC.BMP");
  form->LoadPicture("", path);
  EXPECT_EQ(PropText(form->Get("", Prop::Picture)), path);
  const QImage shot = QtFormView::Of(*form).Window()->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(100, 60));
  struct Case {
    QPoint at;
    QRgb colour;
  };
  for (const Case& c : {Case{{0, 0}, kRed}, Case{{10, 10}, kRed}, Case{{39, 29}, kBlue},
                        Case{{40, 0}, kGreen}, Case{{0, 30}, kGreen}, Case{{99, 59}, kGreen}}) {
    EXPECT_EQ(shot.pixel(c.at), c.colour) << c.at.x() << "," << c.at.y();
  }
}

TEST_F(FormPictureTest, FilesThatAreNoPictureRaiseRunTimeErrors) {
  QByteArray hugeBmp = QByteArray("BM") + QByteArray(52, '\0');
  hugeBmp[10] = 54;                                                     // pixel data offset
  hugeBmp[14] = 40;                                                     // info header size
  hugeBmp[18] = char(0xA0), hugeBmp[19] = char(0x86), hugeBmp[20] = 1;  // 100000 wide
  hugeBmp[22] = char(0xA0), hugeBmp[23] = char(0x86), hugeBmp[24] = 1;  // 100000 high
  hugeBmp[26] = 1;                                                      // planes
  hugeBmp[28] = 24;                                                     // bits per pixel
  Write("huge.bmp", hugeBmp);
  Write("garbage.bmp", QByteArray("this is no picture at all\n").repeated(20));
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.bmp"));
  struct Case {
    const char* file;
    int number;
  };
  for (const Case& c : {Case{"missing.bmp", 53}, Case{"garbage.bmp", 481}, Case{"huge.bmp", 481},
                        Case{"folder.bmp", 481}}) {
    try {
      form->LoadPicture("", Core(c.file));
      ADD_FAILURE() << c.file << " loaded";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), c.number) << c.file;
      EXPECT_NE(error.description().find(Core(c.file)), std::string::npos) << c.file;
    }
  }
  EXPECT_EQ(PropText(form->Get("", Prop::Picture)), "");
}

}  // namespace
}  // namespace pennon::testing
