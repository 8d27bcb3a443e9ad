// The start sequence of every load: splash, window, version label, intro movie, open command.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "media_writer.h"
#include "platform/dispatch.h"
#include "platform/fake/fake_platform.h"
#include "platform/trace/trace.h"
#include "sim_disc.h"
#include "startup/program.h"

namespace pennon::test {
namespace {

// Follows the program from the load to its first idle moment and checks the order of the steps:
// the splash, the window, the intro movie and then the open command, also when a button switches
// to another menu file. Most tests compare the trace of a scripted SimDisc run. The test of the
// movie box runs Program through a TracingPlatform instead, since it needs the box's window handle
// to build the expected trace. Avi makes the movies, three frames long, in a size that the test
// chooses and can look for in the box afterwards.
std::string Avi(int width, int height) {
  media::AviSpec movie;
  movie.width = width;
  movie.height = height;
  movie.frames = 3;
  return media::avi(movie);
}

// The script runs while the modal splash is up: its get lines are answered before Unload, and the
// load goes on once the timer has closed the form. The splash keys follow the menu's own rules, so
// the comma cuts the text to "Hello", the quoted Top reads 1200 and "abc" gives 0.
TEST(StartSequence, SplashIsShownModallyBeforeTheWindowAndClosedByItsTimer) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "ShowSplash=True\r\nSplash.Height=3000\r\nSplashText=Hello, world\r\n"
             "\"SplashText.Top= 1200\"\r\nSplashText.Left=abc\r\nSplashPic=pics\\intro.bmp\r\n");
  disc.Write("menu/pics/intro.bmp", "BM picture");
  SimResult r = disc.Run(
      "get Splash.Height\nget Splash.Width\nget Splash.SplashTextDisplay.Caption\n"
      "get Splash.SplashTextDisplay.Top\nget Splash.SplashTextDisplay.Left\nget Splash.Picture\n"
      "get Splash.lblUrl.Top\n"
      "timer Splash.time\n");
  // Quoted strings in the trace have their backslashes doubled, while get prints a value as it is;
  // hence the two spellings of the picture's path. Closing by the timer shows the window twice,
  // where a click shows it once.
  EXPECT_EQ(r.out,
            "Show AutoMain modeless\n"
            "Hide AutoMain\n"
            "Show Splash modal\n"
            "LoadPicture Splash \"D:\\\\menu\\\\pics\\\\intro.bmp\"\n"
            "Splash.Height = 3000\n"
            "Splash.Width = 5985\n"
            "Splash.SplashTextDisplay.Caption = Hello\n"
            "Splash.SplashTextDisplay.Top = 1200\n"
            "Splash.SplashTextDisplay.Left = 0\n"
            "Splash.Picture = D:\\menu\\pics\\intro.bmp\n"
            "Splash.lblUrl.Top = 5640\n"
            "Unload Splash\n"
            "Show AutoMain modeless\n"
            "Show AutoMain modeless\n"
            "Idle\n");
}

TEST(StartSequence, ClicksCloseTheSplashExceptOnTheAddress) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "ShowSplash=True\r\n");
  for (const char* target : {"Splash", "Splash.SplashTextDisplay", "Splash.VersionDisplay"}) {
    // The click on lblUrl comes first and must leave no line: Unload has to follow Show directly,
    // and it belongs to the second click.
    SimResult r = disc.Run(std::string("click Splash.lblUrl\nclick ") + target + "\n");
    EXPECT_NE(r.out.find("Show Splash modal\nUnload Splash\nShow AutoMain modeless\nIdle\n"),
              std::string::npos)
        << target << "\n"
        << r.out;
  }
}

TEST(StartSequence, SplashPassRulesOnShowSplash) {
  struct Case {
    const char* menu;
    const char* trace;  // the whole trace, or its error line
  };
  const Case cases[] = {
      // The last line asks for the splash; the splash's own pass meets the earlier "false" and
      // closes at once.
      {"ShowSplash=false\r\nShowSplash=True\r\n",
       "Show AutoMain modeless\nHide AutoMain\nShow Splash modal\nUnload Splash\n"
       "Show AutoMain modeless\nIdle\n"},
      {"ShowSplash=True \r\n",
       "Show AutoMain modeless\nHide AutoMain\nShow AutoMain modeless\nIdle\n"},
      {"ShowSplash=True\r\nSplashPic=\r\n", "Error 53 \"File not found: D:\\\\menu\\\\\""},
  };
  // An empty SplashPic gives the bare folder as the path, which fails as a missing file. A space
  // after "True" means that no splash is asked for.
  for (const Case& c : cases) {
    SimDisc disc;
    disc.Write("menu/vudur.pmf", c.menu);
    const std::string out = disc.Run("").out;
    // A run that fails is compared by its error line alone, so its case need not list the window
    // lines before it.
    const std::string error = LinesStartingWith(out, "Error");
    EXPECT_EQ(error.empty() ? out : error, c.trace) << c.menu;
  }
}

TEST(StartSequence, MoviePlaysInTheBoxSizedInPixelsThenTheOpenCommand) {
  SimDisc disc;
  // "path+" is replaced by the menu folder, which makes the movie D:\menu\intro.avi.
  disc.Write("menu/vudur.pmf",
             "PlayIntroMovie=True path+intro.avi\r\nRunOnOpen=alert:Hi\r\nMovie.left=300\r\n");
  disc.Write("menu/intro.avi", Avi(320, 240));
  FakePlatform fake;
  fake.runTime.SetProgramFolder("D:\\menu");
  fake.runTime.paths().MapDrive('D', disc.root().string());
  std::ostringstream trace;
  TracingPlatform tracing(fake.platform(), trace);
  Program program(tracing.platform());
  Dispatch(tracing.platform().runTime, [&] { program.Main(); });
  // The movie is shown in its box: the device is given the box's own window.
  const Form& window = program.autoMain().form();
  const std::int64_t box = window.Handle("AviMovieBox");
  // Without this check the trace could match although the movie had been given the whole window.
  EXPECT_NE(box, window.Handle(""));
  const std::string toTheBox = "Mci \"window PLAYAVI handle " + std::to_string(box) + "\" -> 0\n";
  // The movie starts after the window is shown again. The play command carries "wait", so close
  // and the open command come after the last frame. RunOnOpen hands its text to ShellOpen as it
  // stands: "alert:Hi" opens no message box here, unlike the same prefix in a button's command.
  EXPECT_EQ(trace.str(),
            "Show AutoMain modeless\n"
            "Hide AutoMain\n"
            "Show AutoMain modeless\n"
            "Mci \"open \\\"D:\\\\menu\\\\intro.avi\\\" Alias PLAYAVI\" -> 0\n"
            "Mci \"set PLAYAVI audio all on\" -> 0\n" +
                toTheBox +
                "Mci \"realize PLAYAVI background\" -> 0\n"
                "Mci \"where PLAYAVI destination\" -> 0\n"
                "Mci \"play PLAYAVI wait\" -> 0\n"
                "Mci \"close PLAYAVI\" -> 0\n"
                "ShellOpen AutoMain \"Open\" \"alert:Hi\" \"\" \"D:\\\\menu\" 1\n");
  // Read in pixels: the movie switched the window's scale mode.
  EXPECT_EQ(window.GetNumber("", Prop::ScaleMode), 3);
  EXPECT_EQ(window.GetNumber("AviMovieBox", Prop::Width), 320);
  EXPECT_EQ(window.GetNumber("AviMovieBox", Prop::Height), 240);
  // Movie.left=300 was given in twips; at 15 twips to the pixel it reads 20.
  EXPECT_EQ(window.GetNumber("AviMovieBox", Prop::Left), 20);
  EXPECT_FALSE(window.GetBool("AviMovieBox", Prop::Visible));
  // The window's own height stays in twips after the scale mode has changed.
  EXPECT_EQ(window.GetNumber("", Prop::Height), 6000);
}

TEST(StartSequence, MissingOrQuotedMovieSendsNoCommand) {
  for (const char* movie : {"True path+missing.avi", "True \"intro.avi\"", "True root+intro.avi"}) {
    SimDisc disc;
    disc.Write("menu/vudur.pmf", std::string("PlayIntroMovie=") + movie + "\r\n");
    // The movie is present in the menu folder in all three cases, so the quotes and "root+" fail
    // by their form and not for want of a file there.
    disc.Write("menu/intro.avi", Avi(8, 8));
    SimResult r = disc.Run("get AutoMain.AviMovieBox.Visible\n");
    EXPECT_EQ(LinesStartingWith(r.out, "Mci"), "") << movie;
    // The get line is still answered, so a movie that is not found does not stop the load, as a
    // missing picture would.
    EXPECT_EQ(LinesStartingWith(r.out, "AutoMain."), "AutoMain.AviMovieBox.Visible = False");
  }
}

// The second file names no movie and no command, yet both run twice: these settings outlive the
// switch. ShowMenus does not, which is why the label returns to its place for a window without
// menus.
TEST(StartSequence, ASwitchRunsThePreviousFilesMovieAndOpenCommandAgain) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "PlayIntroMovie=True intro.avi\r\nRunOnOpen=path+\\start.exe\r\n"
             "CommandButton1.command=SETFILE=next.pmf\r\nShowMenus=True\r\n");
  disc.Write("menu/next.pmf", "# nothing of its own\r\n");
  disc.Write("menu/intro.avi", Avi(16, 16));
  // The default Top of 5220 twips divided by 15 gives the 348 pixels expected below. The backslash
  // after "path+" in the open command is not doubled in the result.
  SimResult r = disc.Run("click AutoMain.cmdBut1\nget AutoMain.verLbl1.Top\n");
  EXPECT_EQ(LinesStartingWith(r.out, "Mci \"play"),
            "Mci \"play PLAYAVI wait\" -> 0\nMci \"play PLAYAVI wait\" -> 0");
  EXPECT_EQ(LinesStartingWith(r.out, "ShellOpen"),
            "ShellOpen AutoMain \"Open\" \"D:\\\\menu\\\\start.exe\" \"\" \"D:\\\\menu\" 1\n"
            "ShellOpen AutoMain \"Open\" \"D:\\\\menu\\\\start.exe\" \"\" \"D:\\\\menu\" 1");
  // The reloaded window has no visible menus: its label sits 780 twips above the bottom, read
  // in pixels since the movie switched the window's scale mode.
  EXPECT_EQ(LinesStartingWith(r.out, "AutoMain.verLbl1"), "AutoMain.verLbl1.Top = 348");
}

TEST(StartSequence, ASplashLeftOverFromAnEarlierFileIsShownAgain) {
  SimDisc disc;
  disc.Write("menu/vudur.pmf", "ShowSplash=True\r\nCommandButton1.command=SETFILE=next.pmf\r\n");
  disc.Write("menu/next.pmf", "# no splash line\r\n");
  // Each modal splash holds up the load until its timer line, so the first must be closed before
  // the click and the second after it.
  SimResult r = disc.Run("timer Splash.time\nclick AutoMain.cmdBut1\ntimer Splash.time\n");
  EXPECT_EQ(LinesStartingWith(r.out, "Show Splash"), "Show Splash modal\nShow Splash modal");
}

}  // namespace
}  // namespace pennon::test
