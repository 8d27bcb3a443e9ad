// Button commands on the real Qt backend with the real shell call: a script on the disc really
// starts in the program's folder, however odd its name; documents and addresses reach the
// desktop's handler (a stand-in) exactly as named; "SETFILE=" puts the other file's menu on the
// screen.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <filesystem>
#include <string>

#include "app_qt_support.h"
#include "menu_window_fixture.h"
#include "started_programs.h"

namespace pennon::test {
namespace {

class MenuWindowLaunchTest : public MenuWindowFixture {
 protected:
  // A script in the program's folder that writes the folder it runs in into the marker file.
  void WriteMarkerScript(const std::string& name) {
    WriteScript(DiscFolder() / name, "pwd > '" + Marker().string() + "'\n");
  }
  std::filesystem::path Marker() const { return results_.path() / "marker"; }

  void ClickButton(int n) {
    QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {},
                      InWindow(Label("cmdBut" + std::to_string(n))).center());
  }

  TempFolder results_{"pennon-launch-results"};
  StandInOpener opener_;
};

TEST_F(MenuWindowLaunchTest, ScriptStartsInTheProgramsFolder) {
  WriteMarkerScript("launch.sh");
  ASSERT_NO_FATAL_FAILURE(
      Start(MenuText({"Title=Launch", "CommandButton1.command=path+\\launch.sh"})));
  ClickButton(1);
  EXPECT_EQ(AwaitFileText(Marker()), std::filesystem::canonical(DiscFolder()).string());
  EXPECT_FALSE(opener_.Called()) << "a program is started itself, not handed to the desktop";
}

TEST_F(MenuWindowLaunchTest, ShellCharactersInAFileNameStartThatFileAndNothingElse) {
  const std::string name = "a b;c$(touch pwned)`touch x`'q\"&.sh";
  WriteMarkerScript(name);
  ASSERT_NO_FATAL_FAILURE(
      Start(MenuText({"Title=Odd names", "CommandButton2.command=path+\\" + name})));
  ClickButton(2);
  EXPECT_EQ(AwaitFileText(Marker()), std::filesystem::canonical(DiscFolder()).string());
  for (const auto& folder : {DiscFolder(), std::filesystem::current_path()}) {
    for (const char* made : {"pwned", "x"}) {
      EXPECT_FALSE(std::filesystem::exists(folder / made)) << made << " was made in " << folder;
    }
  }
  EXPECT_FALSE(opener_.Called());
}

TEST_F(MenuWindowLaunchTest, DocumentsAndAddressesGoToTheDesktopsHandlerAsNamed) {
  WriteFile(DiscFolder() / "readme.txt", "Read me first.\n");
  ASSERT_NO_FATAL_FAILURE(
      Start(MenuText({"Title=Documents", "CommandButton1.command=path+\\readme.txt",
                      "CommandButton2.command=https://example.org/"})));
  struct Case {
    int button;
    std::string handedOver;
  };
  const Case cases[] = {
      {1, (DiscFolder() / "readme.txt").string()},
      {2, "https://example.org/"},
  };
  for (const Case& c : cases) {
    ClickButton(c.button);
    EXPECT_EQ(opener_.AwaitCall(), c.handedOver) << "cmdBut" << c.button;
  }
}

TEST_F(MenuWindowLaunchTest, SetFileShowsTheOtherFilesMenu) {
  const std::filesystem::path other = DiscFolder() / "charts.pmf";
  WriteFile(other, MenuText({"Title=Charts", "CommandButton1.caption=Harbour approaches",
                             "CommandButton4.caption=Tide tables"}));
  ASSERT_NO_FATAL_FAILURE(Start(MenuText({"Title=First", "CommandButton1.caption=Start here",
                                          "CommandButton3.command=SETFILE=" + other.string()})));
  ClickButton(3);
  ASSERT_NE(Window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  EXPECT_EQ(Window()->windowTitle().toStdString(), "Charts - Quillmark Pennon 3.0");
  for (const auto& [label, caption] :
       {std::pair{"cmdBut1", "Harbour approaches"}, std::pair{"cmdBut4", "Tide tables"}}) {
    const QLabel* shown = Label(label);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), caption) << label;
    EXPECT_TRUE(shown->isVisible()) << label;
  }
}

}  // namespace
}  // namespace pennon::test
