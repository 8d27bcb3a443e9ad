// Movies played for real: size before playing, drawn frames, the sound track, broken files.
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "media_writer.h"
#include "movie_support.h"
#include "platform/mci_command.h"

namespace pennon {
namespace {

constexpr int kWidth = 160, kHeight = 120, kFrames = 10;

// The steps of the movie routine before its play, stopping at the first failure.
int OpenInBox(QtMci& mci, const std::string& file, const test::BoxWindow& window) {
  for (const std::string& command :
       {test::OpenCommand(file, "PLAYAVI"), std::string("set PLAYAVI audio all on"),
        "window PLAYAVI handle " + std::to_string(window.handle()),
        std::string("realize PLAYAVI background")}) {
    if (const int code = test::Send(mci, command); code != 0) return code;
  }
  return 0;
}

int PlayInBox(QtMci& mci, const std::string& file, const test::BoxWindow& window) {
  const int code = OpenInBox(mci, file, window);
  return code != 0 ? code : test::Send(mci, "play PLAYAVI wait");
}

bool Near(QRgb pixel, media::Rgb want) {
  constexpr int kTolerance = 24;  // colour conversion on the way to the screen
  return std::abs(qRed(pixel) - want.r) <= kTolerance &&
         std::abs(qGreen(pixel) - want.g) <= kTolerance &&
         std::abs(qBlue(pixel) - want.b) <= kTolerance;
}

// The frame of the colour-bar pattern that `image` shows, checked a little inside every bar of
// the middle row and in the black band below the bars.
std::optional<int> ShownFrame(const QImage& image) {
  for (int frame = 0; frame < kFrames; ++frame) {
    bool all = Near(image.pixel(kWidth / 2, kHeight - 4), {0, 0, 0});
    for (int x = 0; all && x < kWidth; x += 4) {
      const int y = kHeight / 3;
      const media::Rgb want = media::colour_bars(x, y, frame, kWidth, kHeight);
      // Pixels next to a bar's edge may blend two bars.
      const bool edge = media::colour_bars(x - 2, y, frame, kWidth, kHeight) != want ||
                        media::colour_bars(x + 2, y, frame, kWidth, kHeight) != want;
      if (!edge) all = Near(image.pixel(x, y), want);
    }
    if (all) return frame;
  }
  return std::nullopt;
}

// A movie long enough that what a test waits for while it plays comes before its end even on a
// slow machine (ten seconds); the test closes it as soon as it has seen that.
constexpr int kLongMovieFrames = 250;

// Runs a program again and again without blocking, so that the play's wait goes on handling
// events meanwhile, until `seen` finds in a run's output what it looks for; then calls `found`.
class RepeatedRun {
 public:
  RepeatedRun(QString program, QStringList arguments, std::function<bool(const QByteArray&)> seen,
              std::function<void()> found)
      : program_(std::move(program)),
        arguments_(std::move(arguments)),
        seen_(std::move(seen)),
        found_(std::move(found)) {
    QObject::connect(&process_, &QProcess::finished, [this] {
      if (stopped_) return;
      if (seen_(process_.readAllStandardOutput())) {
        stopped_ = true;
        found_();
        return;
      }
      QTimer::singleShot(0, &process_, [this] { Start(); });
    });
  }
  ~RepeatedRun() {
    stopped_ = true;
    process_.kill();
    process_.waitForFinished(5000);
  }
  void Start() {
    if (!stopped_ && process_.state() == QProcess::NotRunning) process_.start(program_, arguments_);
  }

 private:
  QString program_;
  QStringList arguments_;
  std::function<bool(const QByteArray&)> seen_;
  std::function<void()> found_;
  bool stopped_ = false;
  QProcess process_;
};

// Closes the movie that plays under PLAYAVI from inside its play's wait, which then returns 0.
bool CloseWhilePlaying(QtMci& mci) {
  return test::Send(mci, "close PLAYAVI") == 0;
}

// A round trip on this program's own connection to the X server: every event the server made
// before it (a click another program asked for) has then reached this program.
void RoundTripWithTheDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class MoviePlayback : public ::testing::Test {
 protected:
  test::TempDir dir;
  PathMapper paths;
  QtMci mci{paths};
};

TEST_F(MoviePlayback, DestinationIsTheMovieSizeBeforePlaying) {
  const std::string file = dir.Write("wide.avi", test::BarsAvi(96, 40, 3));
  ASSERT_EQ(test::Send(mci, test::OpenCommand(file, "m")), 0);
  std::string reply;
  EXPECT_EQ(test::Send(mci, "where m destination", &reply), 0);
  EXPECT_EQ(reply, "0 0 96 40");
  // A command that fails answers no text.
  EXPECT_EQ(test::Send(mci, "where m volume", &reply), kMciUnrecognizedKeyword);
  EXPECT_EQ(reply, "");
  EXPECT_EQ(test::Send(mci, "close m"), 0);
}

TEST_F(MoviePlayback, PlayWaitReturnsAtTheEndWithTheLastFramesDrawnInTheBox) {
  const std::string file = dir.Write("bars.avi", test::BarsAvi(kWidth, kHeight, kFrames));
  test::BoxWindow window(kWidth, kHeight);
  ASSERT_FALSE(ShownFrame(window.box()->grab().toImage()).has_value());

  EXPECT_EQ(PlayInBox(mci, file, window), 0);
  QApplication::processEvents();
  const std::optional<int> frame = ShownFrame(window.box()->grab().toImage());
  ASSERT_TRUE(frame.has_value()) << "no frame of the movie in the box";
  EXPECT_GE(*frame, kFrames / 2) << "the movie did not run on to its end";
  EXPECT_EQ(test::Send(mci, "close PLAYAVI"), 0);
  // Closed, the box shows its own colour again.
  QApplication::processEvents();
  EXPECT_EQ(window.box()->grab().toImage().pixel(kWidth / 2, kHeight - 4),
            test::BoxWindow::kBoxColour);
}

// The menu window is shown just before the movie opens: the open lets it reach the screen
// first, so that it is never seen blank while the decoder starts.
TEST_F(MoviePlayback, AWindowShownJustBeforeTheOpenIsOnScreenWhenTheOpenReturns) {
  const std::string file = dir.Write("bars.avi", test::BarsAvi(kWidth, kHeight, 3));
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_FAIL() << "needs an X display: run under xvfb-run";
  }
  QWidget shown;
  shown.resize(200, 100);
  shown.show();
  ASSERT_FALSE(shown.windowHandle()->isExposed())
      << "the display maps a window a moment after it is shown";
  ASSERT_EQ(test::Send(mci, test::OpenCommand(file, "m")), 0);
  EXPECT_TRUE(shown.windowHandle()->isExposed());
  EXPECT_EQ(test::Send(mci, "close m"), 0);
}

TEST_F(MoviePlayback, TheFirstFrameIsReportedOnceWithTheTimeSinceTheOpen) {
  const std::string file = dir.Write("bars.avi", test::BarsAvi(kWidth, kHeight, kFrames));
  test::BoxWindow window(kWidth, kHeight);
  std::vector<std::chrono::milliseconds> reports;
  mci.ReportFirstFrames([&](std::chrono::milliseconds sinceOpen) { reports.push_back(sinceOpen); });
  QElapsedTimer wholePlay;
  wholePlay.start();
  ASSERT_EQ(PlayInBox(mci, file, window), 0);
  const std::chrono::milliseconds whole(wholePlay.elapsed());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_GE(reports[0].count(), 0);
  EXPECT_LE(reports[0], whole);
  EXPECT_EQ(test::Send(mci, "close PLAYAVI"), 0);
}

TEST_F(MoviePlayback, TheSoundTrackPlaysOnTheSoundServer) {
  if (!std::getenv("PULSE_SERVER"))
    GTEST_FAIL() << "needs a sound server: run under scripts/with-pulseaudio";
  const std::string file =
      dir.Write("tone.avi", test::BarsAvi(kWidth, kHeight, kLongMovieFrames, true));
  test::BoxWindow window(kWidth, kHeight);
  // From the first frame on, asks the server for its streams until one is this program's.
  const QByteArray ours =
      "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid()) + "\"";
  bool closed = false;
  RepeatedRun streams(
      "pactl", {"list", "sink-inputs"}, [&](const QByteArray& out) { return out.contains(ours); },
      [&] { closed = CloseWhilePlaying(mci); });
  mci.ReportFirstFrames([&](std::chrono::milliseconds) { streams.Start(); });
  ASSERT_EQ(OpenInBox(mci, file, window), 0);
  EXPECT_EQ(test::Send(mci, "play PLAYAVI wait"), 0);
  EXPECT_TRUE(closed) << "no stream of this program on the sound server while the movie played";
  if (!closed) {
    EXPECT_EQ(test::Send(mci, "close PLAYAVI"), 0);
  }
}

TEST_F(MoviePlayback, ATruncatedMoviePlaysWhatItHasAndEnds) {
  const std::string whole = test::BarsAvi(kWidth, kHeight, kFrames);
  const std::string file = dir.Write("cut.avi", whole.substr(0, whole.size() / 2));
  test::BoxWindow window(kWidth, kHeight);
  std::string reply;
  ASSERT_EQ(test::Send(mci, test::OpenCommand(file, "m")), 0);
  EXPECT_EQ(test::Send(mci, "where m destination", &reply), 0);
  EXPECT_EQ(reply, "0 0 160 120");
  EXPECT_EQ(test::Send(mci, "window m handle " + std::to_string(window.handle())), 0);
  EXPECT_EQ(test::Send(mci, "play m wait"), 0);
  QApplication::processEvents();
  EXPECT_TRUE(ShownFrame(window.box()->grab().toImage()).has_value());
  EXPECT_EQ(test::Send(mci, "close m"), 0);
}

// Files that are no movie end with an error code from the open or the play, never with a hang:
// the device gives up on its own.
TEST_F(MoviePlayback, BrokenFilesEndWithAnError) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"garbage.avi", std::string(20000, '\x5a')},
      {"empty.avi", ""},
      {"riff-no-avi.avi", std::string("RIFF\x10\0\0\0WAVEfmt ", 16) + std::string(64, '\0')},
  };
  test::BoxWindow window(kWidth, kHeight);
  for (const auto& c : cases) {
    const int code = PlayInBox(mci, dir.Write(c.name, c.bytes), window);
    EXPECT_TRUE(code == kMciInvalidFile || code == kMciDeviceNotReady) << c.name << ": " << code;
    test::Send(mci, "close PLAYAVI");
  }
}

TEST_F(MoviePlayback, ABoxDestroyedUnderTheMovieIsLetGo) {
  const std::string file = dir.Write("bars.avi", test::BarsAvi(kWidth, kHeight, kFrames));
  test::BoxWindow window(kWidth, kHeight);
  ASSERT_EQ(test::Send(mci, test::OpenCommand(file, "m")), 0);
  ASSERT_EQ(test::Send(mci, "window m handle " + std::to_string(window.handle())), 0);
  window.DestroyBox();
  EXPECT_EQ(test::Send(mci, "play m wait"), 0);
  EXPECT_EQ(test::Send(mci, "close m"), 0);
}

// A real click during the movie waits until the play has returned, then arrives. Input that
// QTest makes is not held back, so the click comes through the X server.
TEST_F(MoviePlayback, InputDuringPlayWaitIsHeldBackNotDropped) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display || QStandardPaths::findExecutable("xdotool").isEmpty()) {
    GTEST_FAIL() << "needs an X display and xdotool: run under xvfb-run";
  }
  const std::string file = dir.Write("bars.avi", test::BarsAvi(kWidth, kHeight, kLongMovieFrames));
  test::BoxWindow window(kWidth, kHeight);
  auto* button = new QPushButton("Press", window.window());
  button->setGeometry(0, 0, 60, 18);
  button->show();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  QApplication::processEvents();
  const QPoint at = button->mapToGlobal(button->rect().center());
  // From the first frame on, a click through the X server; once the server has made it and it
  // has reached this program, the clicks so far are counted and the movie closed.
  int clicksDuringPlay = -1;
  QProcess xdotool;
  QObject::connect(&xdotool, &QProcess::finished, [&] {
    RoundTripWithTheDisplay();
    clicksDuringPlay = clicks;
    CloseWhilePlaying(mci);
  });
  mci.ReportFirstFrames([&](std::chrono::milliseconds) {
    xdotool.start("xdotool",
                  {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  });
  ASSERT_EQ(OpenInBox(mci, file, window), 0);
  EXPECT_EQ(test::Send(mci, "play PLAYAVI wait"), 0);
  ASSERT_NE(clicksDuringPlay, -1) << "the click was not made while the movie played";
  EXPECT_EQ(clicksDuringPlay, 0) << "the click was handled during the play";
  EXPECT_TRUE(QTest::qWaitFor([&] { return clicks > 0; }, 10000)) << "the click was dropped";
  EXPECT_EQ(clicks, 1);
}

// The movie played in a box with no sound server to reach; the play's code. The temporary folder
// is gone when it returns.
int PlayWithoutSoundServer() {
  const test::TempDir dir;
  setenv("PULSE_SERVER", ("unix:" + (dir.path() / "no-server").string()).c_str(), 1);
  const std::string file = dir.Write("tone.avi", test::BarsAvi(kWidth, kHeight, kFrames, true));
  test::BoxWindow window(kWidth, kHeight);
  PathMapper paths;
  QtMci mci{paths};
  return PlayInBox(mci, file, window);
}

// Without a sound server the movie still plays to its end, silently.
TEST(MovieWithoutSoundServer, PlaysToItsEnd) {
  EXPECT_EXIT(std::exit(PlayWithoutSoundServer() == 0 ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pennon

namespace pennon {
namespace {

// The share of a screen row inside the box that shows colours of the bar pattern.
double BarsShare(const QImage& screen, QRect box) {
  const int y = box.top() + box.height() / 3;
  int near = 0, samples = 0;
  for (int x = box.left() + 2; x < box.right() - 2; x += 3, ++samples) {
    const QRgb pixel = screen.pixel(x, y);
    for (int bar = 0; bar < 8; ++bar) {
      const media::Rgb colour =
          media::colour_bars(bar * kWidth / 8 + kWidth / 16, kHeight / 3, 0, kWidth, kHeight);
      if (std::abs(qRed(pixel) - colour.r) + std::abs(qGreen(pixel) - colour.g) +
              std::abs(qBlue(pixel) - colour.b) <
          120) {
        ++near;
        break;
      }
    }
  }
  return samples == 0 ? 0 : static_cast<double>(near) / samples;
}

// Movies in the codecs discs carry (MS Video-1, the one Windows' own player and this backend
// both decode, and Motion JPEG), each with a PCM sound track: a screenshot of the display taken
// while the movie plays shows its pixels inside the box.
TEST(MovieOnScreen, CompressedMoviesWithSoundShowInTheBoxWhilePlaying) {
  if (!std::getenv("DISPLAY")) GTEST_FAIL() << "needs an X display: run under xvfb-run";
  const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
  const QString import = QStandardPaths::findExecutable("import");
  ASSERT_FALSE(ffmpeg.isEmpty()) << "ffmpeg is needed to encode the test movies";
  ASSERT_FALSE(import.isEmpty()) << "ImageMagick's import is needed to take the screenshot";
  for (const char* codec : {"msvideo1", "mjpeg"}) {
    SCOPED_TRACE(codec);
    test::TempDir dir;
    const std::string raw =
        dir.Write("raw.avi", test::BarsAvi(kWidth, kHeight, kLongMovieFrames, true));
    const std::string file = (dir.path() / "movie.avi").string();
    ASSERT_EQ(QProcess::execute(
                  ffmpeg, {"-loglevel", "error", "-y", "-i", QString::fromStdString(raw), "-c:v",
                           codec, "-q:v", "2", "-c:a", "pcm_s16le", QString::fromStdString(file)}),
              0);
    PathMapper paths;
    QtMci mci{paths};
    test::BoxWindow window(kWidth, kHeight);
    window.window()->show();
    QApplication::processEvents();
    // From the first frame on, screenshots until one shows the movie in the box.
    double share = -1;
    bool closed = false;
    RepeatedRun screenshots(
        import, {"-window", "root", "png:-"},
        [&](const QByteArray& png) {
          const QImage screen = QImage::fromData(png, "PNG");
          if (screen.isNull()) return false;
          const QRect box(window.box()->mapToGlobal(QPoint(0, 0)), window.box()->size());
          share = std::max(share, BarsShare(screen, box));
          return share >= 0.6;
        },
        [&] { closed = CloseWhilePlaying(mci); });
    mci.ReportFirstFrames([&](std::chrono::milliseconds) { screenshots.Start(); });
    EXPECT_EQ(PlayInBox(mci, file, window), 0);
    EXPECT_TRUE(closed) << "no screenshot showed the movie in the box; the best share was " << share
                        << " (-1: none was taken)";
    if (!closed) {
      EXPECT_EQ(test::Send(mci, "close PLAYAVI"), 0);
    }
  }
}

}  // namespace
}  // namespace pennon
