// The intro movie module: its path rule, the rectangle reply, error texts, and the command
// sequence with its error handling.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "movie/avi_movie.h"
#include "platform/fake/fake_platform.h"
#include "platform/mci_command.h"
#include "platform/trace/trace.h"

namespace pennon {
namespace {

TEST(ResolveMoviePath, OwnPathRule) {
  struct Case {
    const char* folder;
    const char* movie;
    const char* path;
  } cases[] = {
      {"D:\\menu", "path+intro.avi", "D:\\menu\\intro.avi"},
      {"D:\\menu", "path+\\intro.avi", "D:\\menu\\\\intro.avi"},
      {"D:\\", "path+intro.avi", "D:\\\\intro.avi"},
      {"D:\\", "path+\\intro.avi", "D:\\intro.avi"},
      {"D:\\menu", "movies\\intro.avi", "movies\\intro.avi"},
      {"D:\\menu", "root+intro.avi", "root+intro.avi"},
      {"D:\\menu", "Path+intro.avi", "Path+intro.avi"},
      {"/media/cdrom", "path+intro.avi", "/media/cdrom\\intro.avi"},
      {"/", "path+\\intro.avi", "/intro.avi"},
  };
  for (const Case& c : cases) {
    FakeRunTime runTime;
    runTime.SetProgramFolder(c.folder);
    EXPECT_EQ(ResolveMoviePath(c.movie, runTime), c.path) << c.folder << " " << c.movie;
  }
}

TEST(ParseMciRect, FieldsThatDoNotConvertStayZero) {
  struct Case {
    std::string reply;
    MciRect rect;
  } cases[] = {
      {"0 0 320 240", {0, 0, 320, 240}},
      {"10 20 330 260", {10, 20, 330, 260}},
      {"640", {0, 0, 0, 640}},
      {std::string("0 0 320 240\0", 12), {0, 0, 320, 240}},
      {"0  0   320    240", {0, 0, 320, 240}},
      {"a b c d", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},
      {"1 2 99999999999 4", {1, 2, 0, 4}},
  };
  for (const Case& c : cases) {
    const MciRect r = ParseMciRect(c.reply);
    EXPECT_EQ(r.left, c.rect.left) << c.reply;
    EXPECT_EQ(r.top, c.rect.top) << c.reply;
    EXPECT_EQ(r.right, c.rect.right) << c.reply;
    EXPECT_EQ(r.bottom, c.rect.bottom) << c.reply;
  }
}

// A device that keeps its one alias like the real one (289 when it is in use, 263 when it is
// not open) and answers other commands from a table.
class ScriptedMci : public Mci {
 public:
  std::map<std::string, std::deque<int>> codes;
  std::string rectangle = "0 0 320 240";
  std::map<int, std::string> texts;
  bool open = false;

  MciReply SendString(const std::string& command) override {
    const std::string verb = command.substr(0, command.find(' '));
    return {Code(verb), verb == "where" ? rectangle : ""};
  }
  std::optional<std::string> ErrorString(int code) override {
    auto it = texts.find(code);
    if (it == texts.end()) return std::nullopt;
    return it->second + "     ";
  }

 private:
  int Code(const std::string& verb) {
    auto it = codes.find(verb);
    if (it != codes.end() && !it->second.empty()) {
      const int code = it->second.front();
      it->second.pop_front();
      return code;
    }
    if (verb == "open") {
      if (open) return kMciDuplicateAlias;
      open = true;
    } else if (!open) {
      return kMciInvalidDeviceName;
    } else if (verb == "close") {
      open = false;
    }
    return 0;
  }
};

class PlayAviTest : public ::testing::Test {
 protected:
  PlayAviTest() {
    fake_.runTime.SetProgramFolder("D:\\menu");
    design_.name = "AutoMain";
    design_.width = 9000;
    design_.height = 6000;
    ControlDesign box;
    box.kind = ControlKind::PictureBox;
    box.name = "AviMovieBox";
    box.width = 855;
    box.height = 375;
    design_.controls.push_back(box);
    form_ = traced_.platform().ui.CreateForm(design_, events_);
    form_->ShowModeless();
    trace_.str("");
    mci_.texts = {{263, "no such alias"}, {296, "unplayable"}};
    existing_ = root_ / "intro.avi";
    std::filesystem::create_directories(root_);
    std::ofstream(existing_) << "RIFF";
  }
  ~PlayAviTest() override { std::filesystem::remove_all(root_); }

  std::string Play(const std::string& file) {
    return PlayAviInBox(Platform{traced_.platform().ui, traced_.platform().runTime,
                                 traced_.platform().shell, traced_.platform().sound, mci_},
                        *form_, "AviMovieBox", file);
  }

  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("pennon-avi-" + std::to_string(getpid()));
  std::filesystem::path existing_;
  FakePlatform fake_;
  std::ostringstream trace_;
  TracingPlatform traced_{fake_.platform(), trace_};
  ScriptedMci mci_;
  FormDesign design_;
  FormEvents events_;
  std::unique_ptr<Form> form_;
};

TEST_F(PlayAviTest, StatusTexts) {
  EXPECT_EQ(Play(""), " was not found!");
  EXPECT_EQ(Play("D:\\nowhere.avi"), "D:\\nowhere.avi was not found!");
  EXPECT_EQ(Play(existing_.string()), "Success");
  EXPECT_EQ(form_->GetNumber("AviMovieBox", Prop::Width), 320);
  EXPECT_EQ(form_->GetNumber("", Prop::ScaleMode), 3);

  mci_.codes["open"] = {296};
  EXPECT_EQ(Play(existing_.string()), "unplayable");
  mci_.codes["play"] = {12345};
  EXPECT_EQ(Play(existing_.string()), "Unknown MCI Error!");
}

TEST_F(PlayAviTest, AFailingStepLeavesTheAliasOpenAndTheNextPlayCloseItFirst) {
  mci_.codes["set"] = {296};
  EXPECT_EQ(Play(existing_.string()), "unplayable");
  EXPECT_TRUE(mci_.open);
  EXPECT_EQ(Play(existing_.string()), "Success");
  EXPECT_FALSE(mci_.open);
  // A close that fails after the 289 stops the playback with its text.
  mci_.open = true;
  mci_.codes["close"] = {263};
  EXPECT_EQ(Play(existing_.string()), "no such alias");
}

TEST_F(PlayAviTest, ADoubleClickDuringPlaybackPlaysTheMovieAgainInsideTheFirstCall) {
  // The run time delivers, at the first DoEvents after "play ... wait", the double-click the
  // user made meanwhile: it runs a second playback inside the first one.
  class ClickingRunTime : public FakeRunTime {
   public:
    std::function<void()> onDoEvents;
    void DoEvents() override {
      if (auto action = std::exchange(onDoEvents, nullptr)) action();
    }
  } runTime;
  runTime.SetProgramFolder("D:\\menu");
  const Platform platform{fake_.ui, runTime, fake_.shell, fake_.sound, mci_};
  std::string inner;
  runTime.onDoEvents = [&] {
    inner = PlayAviInBox(platform, *form_, "AviMovieBox", existing_.string());
  };
  const std::string outer = PlayAviInBox(platform, *form_, "AviMovieBox", existing_.string());
  EXPECT_EQ(inner, "Success");
  // The inner playback closed the alias, so the outer close fails; its text is the result.
  EXPECT_EQ(outer, "no such alias");
  EXPECT_FALSE(mci_.open);
}

TEST_F(PlayAviTest, ARectangleWithoutAWidthLeavesTheBox) {
  for (const char* reply : {"0 0 0 240", "garbage", "50 0 10 240"}) {
    mci_.rectangle = reply;
    EXPECT_EQ(Play(existing_.string()), "Success");
    form_->SetNumber("", Prop::ScaleMode, kScaleTwips);
    EXPECT_EQ(form_->GetNumber("AviMovieBox", Prop::Width), 855) << reply;
  }
}

TEST(MciErrorText, TrailingBlanksGoAndUnknownCodesHaveTheirText) {
  FakeRunTime runTime;
  FakeMci mci(runTime);
  EXPECT_EQ(MciErrorText(mci, 289), "A movie is already open under that name.");
  EXPECT_EQ(MciErrorText(mci, 1), "Unknown MCI Error!");
}

}  // namespace
}  // namespace pennon
