// The buttons' sounds are named to the sound device at the load, to be read ahead: every
// distinct over and click sound once, none when sounds are off; nothing is played by it and the
// trace writes nothing of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dispatch.h"
#include "platform/fake/fake_platform.h"
#include "platform/trace/trace.h"
#include "sim_disc.h"
#include "startup/program.h"

namespace pennon::test {
namespace {

class PreparingSound final : public Sound {
 public:
  void PlaySoundFile(const std::string& file, int /*flags*/) override { played.push_back(file); }
  void PrepareSoundFile(const std::string& file) override { prepared.push_back(file); }

  std::vector<std::string> played;
  std::vector<std::string> prepared;
};

struct Case {
  const char* what;
  const char* menu;
  std::vector<std::string> prepared;  // in any order
};

TEST(SoundPreparation, TheButtonsSoundsAreNamedOnceAtTheLoadAndNotTraced) {
  const Case cases[] = {
      {"the defaults", "Title=X\r\n", {"click.wav", "over.wav"}},
      {"sounds of their own",
       "CommandButton1.oversound=one.wav\r\nCommandButton2.clicksound=two.wav\r\n"
       "CommandButton3.oversound=one.wav\r\nExitButton1.clicksound=bye.wav\r\n",
       {"bye.wav", "click.wav", "one.wav", "over.wav", "two.wav"}},
      {"sounds switched off", "PlaySound=False\r\nCommandButton1.oversound=one.wav\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimDisc disc;
    disc.Write("menu/vudur.pmf", c.menu);
    FakePlatform fake;
    fake.runTime.SetProgramFolder("D:\\menu");
    fake.runTime.paths().MapDrive('D', disc.root().string());
    PreparingSound sound;
    std::ostringstream trace;
    TracingPlatform tracing(Platform{fake.ui, fake.runTime, fake.shell, sound, fake.mci}, trace);
    const Platform platform = tracing.platform();
    Program program(platform);
    Dispatch(platform.runTime, [&] { program.Main(); });

    EXPECT_EQ(std::set<std::string>(sound.prepared.begin(), sound.prepared.end()).size(),
              sound.prepared.size())
        << "a sound named twice";
    std::vector<std::string> prepared = sound.prepared;
    std::sort(prepared.begin(), prepared.end());
    EXPECT_EQ(prepared, c.prepared);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(trace.str().find(".wav"), std::string::npos) << trace.str();
  }
}

}  // namespace
}  // namespace pennon::test
