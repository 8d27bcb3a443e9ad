// pennon-check --render on discs written by the tests: pictures the size of the windows, the
// background picture where the menu window shows it, and nothing opened, played or left waiting
// for a person on the way.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media_writer.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

// The background picture: the colour of each pixel tells where it lies, so a shifted picture shows.
media::Rgb BackgroundPixel(int x, int y) {
  return {static_cast<std::uint8_t>(40 + 3 * x % 200), static_cast<std::uint8_t>(30 + 5 * y % 200),
          150};
}

struct CheckRun {
  int status = -1;
  std::string out;
  std::string err;
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("pennon-check-render-" + std::string(info->name()));
    fs::remove_all(folder_);
    fs::create_directories(disc());
    Write("backdrop.bmp", media::bmp(594, 371, BackgroundPixel));
    Write("splash.bmp", media::bmp(399, 400, [](int, int) { return media::Rgb{200, 180, 120}; }));
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path disc() const { return folder_ / "disc"; }
  fs::path out() const { return folder_ / "out"; }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(disc() / name, std::ios::binary) << content;
  }
  // Writes the menu file, its lines ended with CR LF, and renders it.
  CheckRun Render(const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    Write("vudur.pmf", text);
    return RunCheck({"--render", out().string(), (disc() / "vudur.pmf").string()});
  }
  static CheckRun RunCheck(const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& a : args) arguments << QString::fromStdString(a);
    QProcess check;
    check.start(PENNON_CHECK_PROGRAM, arguments);
    // A box or window left waiting for a person would hold the process: ctest's time limit ends
    // the test then.
    check.waitForFinished(-1);
    CheckRun run;
    run.status = check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
    run.out = check.readAllStandardOutput().toStdString();
    run.err = check.readAllStandardError().toStdString();
    return run;
  }
  QImage Picture(const char* name) const {
    return QImage(QString::fromStdString((out() / name).string()));
  }

  fs::path folder_;
};

const std::vector<std::string> kExit = {"ExitButton1.command=Exit"};

std::vector<std::string> With(std::vector<std::string> lines) {
  lines.insert(lines.end(), kExit.begin(), kExit.end());
  return lines;
}

TEST_F(RenderTest, EachWindowAtItsSizeWithTheBackgroundPictureInPlace) {
  const CheckRun run = Render(With(
      {"Title=Harbour", "Main.HavePicture=True", "Main.BackPicture=backdrop.bmp", "ShowSplash=True",
       "SplashPic=splash.bmp", "Maker=Harbour Press", "MakerURL=https://harbour.example/"}));
  ASSERT_EQ(run.status, 0) << run.err;
  struct Case {
    const char* picture;
    QSize size;
  };
  // 9000 x 6000 twips less the frame; the splash 5985 x 6000 twips without one.
  for (const Case& c : {Case{"vudur.png", {594, 371}}, Case{"vudur-splash.png", {399, 400}},
                        Case{"vudur-about-cd.png", {312, 154}}}) {
    EXPECT_EQ(Picture(c.picture).size(), c.size) << c.picture;
  }
  const QImage menu = Picture("vudur.png");
  const media::Rgb expected = BackgroundPixel(5, 5);
  EXPECT_EQ(menu.pixelColor(5, 5), QColor(expected.r, expected.g, expected.b));
  EXPECT_EQ(Picture("vudur-splash.png").pixelColor(5, 5), QColor(200, 180, 120))
      << "the splash shows its picture";
}

TEST_F(RenderTest, NoSplashPictureWhenTheFileShowsNone) {
  const CheckRun run = Render(With({"Title=Harbour"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(Picture("vudur.png").isNull());
  EXPECT_FALSE(Picture("vudur-about-cd.png").isNull());
  EXPECT_FALSE(fs::exists(out() / "vudur-splash.png"));
}

TEST_F(RenderTest, NothingStartedAndNoBoxWaitsForAnAnswer) {
  Write("mark.sh", "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
  fs::permissions(disc() / "mark.sh", fs::perms::owner_exec, fs::perm_options::add);
  const CheckRun run = Render(With({"Title=Harbour", "WelcomeNote=Welcome aboard",
                                    "RunOnOpen=path+\\mark.sh", "ShowSplash=True"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(Picture("vudur.png").isNull());
  EXPECT_FALSE(fs::exists(disc() / "started")) << "the open command was started";
}

TEST_F(RenderTest, WherePennonWouldStopThereIsNoPictureAndStatusOne) {
  const CheckRun run = Render(With({"Title=Harbour", "BigBan.color=sea blue"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("--render: pennon would stop with this run-time error"), std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(out() / "vudur.png"));
}

// Every menu the tree reaches, in one run, each as the clicks that reach it leave the window: the
// picture switch and the splash that the first file turns on stay on for the files after it.
TEST_F(RenderTest, EveryMenuOfTheTreeWithWhatTheFileBeforeItLeaves) {
  Write("b.pmf",
        "Main.BackPicture=backdrop.bmp\r\nCommandButton2.command=SETFILE=c.pmf\r\n"
        "ExitButton1.command=Exit\r\n");
  Write("c.pmf", "Title=Third\r\nExitButton1.command=Exit\r\n");
  const CheckRun run =
      Render(With({"Title=Harbour", "Main.HavePicture=True", "ShowSplash=True",
                   "SplashPic=splash.bmp", "CommandButton1.command=SETFILE=b.pmf"}));
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* picture :
       {"vudur.png", "vudur-splash.png", "vudur-about-cd.png", "b.png", "b-splash.png",
        "b-about-cd.png", "c.png", "c-splash.png", "c-about-cd.png"}) {
    EXPECT_FALSE(Picture(picture).isNull()) << picture;
  }
  const media::Rgb expected = BackgroundPixel(5, 5);
  EXPECT_EQ(Picture("b.png").pixelColor(5, 5), QColor(expected.r, expected.g, expected.b))
      << "b.pmf loads its picture because the file before it turned pictures on";
  EXPECT_NE(Picture("vudur.png").pixelColor(5, 5), QColor(expected.r, expected.g, expected.b))
      << "the first file names no picture";
}

// Each language variant is drawn from its own file, as the dry run and pennon take it: the German
// menu a German user reaches, and the default menus whatever the desktop's language.
TEST_F(RenderTest, EachLanguageVariantFromItsOwnFile) {
  Write("en.bmp", media::bmp(594, 371, [](int, int) { return media::Rgb{200, 40, 40}; }));
  Write("de.bmp", media::bmp(594, 371, [](int, int) { return media::Rgb{40, 200, 40}; }));
  const std::string top =
      "Main.HavePicture=True\r\nCommandButton1.command=SETFILE=extras.pmf\r\n"
      "ExitButton1.command=Exit\r\n";
  Write("vudur.pmf", top + "Main.BackPicture=en.bmp\r\n");
  Write("vudur.de.pmf", top + "Main.BackPicture=de.bmp\r\n");
  Write("extras.pmf", "Main.BackPicture=en.bmp\r\nExitButton1.command=Exit\r\n");
  Write("extras.de.pmf", "Main.BackPicture=de.bmp\r\nExitButton1.command=Exit\r\n");
  const QColor english(200, 40, 40), german(40, 200, 40);
  struct Case {
    const char* picture;
    QColor colour;
  };
  // The author's desktop in a language without a variant, and in German.
  for (const char* desktop : {"fr", "de"}) {
    qputenv("PENNON_LANGUAGE", desktop);
    const CheckRun run = RunCheck({"--render", out().string(), (disc() / "vudur.pmf").string()});
    qunsetenv("PENNON_LANGUAGE");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const Case& c : {Case{"vudur.png", english}, Case{"vudur.de.png", german},
                          Case{"extras.png", english}, Case{"extras.de.png", german}}) {
      EXPECT_EQ(Picture(c.picture).pixelColor(5, 5), c.colour) << c.picture << ", " << desktop;
    }
  }
}

// Captions are measured with the fonts the window draws with: a banner and a short caption at the
// design's sizes fit; a caption that wraps to a second line in a one-line label, or whose word is
// wider than its label, does not; nor does one that fits as Qt draws it (246 of 249 pixels) but
// wraps where Windows rounds each letter to whole pixels (252).
TEST_F(RenderTest, CaptionsMeasuredWithTheWindowsFonts) {
  Write("vudur.pmf",
        "BigBan.text=Lantern Songbook\r\nPlaySound=False\r\nExitButton1.caption=Exit\r\n"
        "ExitButton1.top=5040\r\nExitButton1.command=Exit\r\nCommandButton1.caption=Go\r\n"
        "CommandButton2.caption=Every tool of the orchard explained\r\n"
        "CommandButton3.caption=Supercalifragilisticexpialidocious\r\n"
        "CommandButton3.fontsize=8\r\nCommandButton4.caption=Supercalifragilistic\r\n"
        "CommandButton4.length=600\r\nCommandButton4.height=2000\r\n"
        "CommandButton5.caption=Weitere Karten und Extras\r\nCommandButton5.fontsize=15.75\r\n");
  const CheckRun run = RunCheck({(disc() / "vudur.pmf").string()});
  std::vector<std::string> unfit;
  for (const char* who :
       {"the banner's", "button 1's", "button 2's", "button 3's", "button 4's", "button 5's"}) {
    if (run.out.find(std::string(who) + " caption") != std::string::npos) unfit.push_back(who);
  }
  EXPECT_EQ(unfit, (std::vector<std::string>{"button 2's", "button 4's", "button 5's"})) << run.out;
}

TEST_F(RenderTest, OneMenuFileOnly) {
  Write("a.pmf", "ExitButton1.command=Exit\r\n");
  Write("b.pmf", "ExitButton1.command=Exit\r\n");
  const CheckRun run = RunCheck(
      {"--render", out().string(), (disc() / "a.pmf").string(), (disc() / "b.pmf").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--render draws one menu file"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace pennon

namespace pennon {
namespace {

// The example discs pass the program with warnings as errors, their captions measured with the
// window's fonts.
TEST(ExampleDiscsMeasured, PassWithWerror) {
  for (const char* example : {"simple-disc", "multi-menu-disc", "demo-disc"}) {
    const fs::path disc =
        fs::temp_directory_path() / ("pennon-check-measured-" + std::string(example));
    fs::remove_all(disc);
    fs::copy(fs::path(PENNON_EXAMPLES) / example, disc, fs::copy_options::recursive);
    if (fs::exists(disc / "media.sh")) {
      QProcess media;
      media.start("bash", {QString::fromStdString((disc / "media.sh").string()),
                           QString::fromStdString(disc.string()), PENNON_MEDIA_TOOL});
      media.waitForFinished(-1);
      ASSERT_EQ(media.exitCode(), 0) << example;
      fs::remove(disc / "media.sh");
    }
    QProcess check;
    check.start(PENNON_CHECK_PROGRAM,
                {"--werror", QString::fromStdString((disc / "vudur.pmf").string())});
    check.waitForFinished(-1);
    EXPECT_EQ(check.exitCode(), 0) << example;
    const std::string out = check.readAllStandardOutput().toStdString();
    EXPECT_TRUE(out.starts_with("0 errors, 0 warnings in ") && out.find('\n') == out.size() - 1)
        << example << ": " << out;
    fs::remove_all(disc);
  }
}

}  // namespace
}  // namespace pennon
