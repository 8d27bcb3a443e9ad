// Button commands on the real Qt backend with the real shell call: a script on the disc really
// starts in the program's folder, however odd its name; documents and addresses reach the
// desktop's handler (a stand-in) exactly as named; "SETFILE=" puts the other file's menu on the
// screen.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app_qt_support.h"
#include "literal_texts.h"
#include "menu_window_fixture.h"
#include "started_programs.h"

namespace pennon::test {
namespace {

using Lines = std::vector<std::string>;

// The button that opens the sentinel document, clicked after every other one.
constexpr int kSentinelButton = 12;

class MenuWindowLaunchTest : public MenuWindowFixture {
 protected:
  void SetUp() override {
    MenuWindowFixture::SetUp();
    WriteFile(DiscFolder() / "sentinel.txt", "The last.\n");
  }

  // A script in the program's folder that writes its name and the folder it runs in into the
  // stand-in's log.
  void WriteLoggingScript(const std::string& name) {
    WriteScript(DiscFolder() / name, "printf '%s in %s\\n' \"${0##*/}\" \"$(pwd -P)\" >> '" +
                                         opener_.Log().file().string() + "'\n");
  }
  static std::string Ran(const std::string& name) {
    return name + " in " + std::filesystem::canonical(DiscFolder()).string();
  }
  // The stand-in's line for the sentinel, the last in every log.
  static std::string Sentinel() { return (DiscFolder() / "sentinel.txt").string(); }
  // The menu's lines and the sentinel's button.
  static std::string Menu(const std::vector<std::string>& lines) {
    std::string menu;
    for (const std::string& line : lines) menu += MenuText({line});
    return menu + MenuText({"CommandButton" + std::to_string(kSentinelButton) +
                            ".command=path+\\sentinel.txt"});
  }

  void ClickButton(int n) {
    QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {},
                      InWindow(Label("cmdBut" + std::to_string(n))).center());
  }
  // Clicks each button and waits for the line it should write before the next click; then the
  // sentinel's. The whole log once the sentinel's line has come.
  Lines LogOfClicks(const std::vector<int>& buttons) {
    std::size_t lines = 0;
    for (const int button : buttons) {
      ClickButton(button);
      opener_.Log().AwaitLines(++lines);
    }
    ClickButton(kSentinelButton);
    return opener_.Log().AwaitThrough(Sentinel());
  }

  StandInOpener opener_;
};

TEST_F(MenuWindowLaunchTest, ScriptStartsInTheProgramsFolder) {
  WriteLoggingScript("launch.sh");
  ASSERT_NO_FATAL_FAILURE(Start(Menu({"Title=Launch", "CommandButton1.command=path+\\launch.sh"})));
  // A program is started itself, not handed to the desktop.
  EXPECT_EQ(LogOfClicks({1}), (Lines{Ran("launch.sh"), Sentinel()}));
}

TEST_F(MenuWindowLaunchTest, ShellCharactersInAFileNameStartThatFileAndNothingElse) {
  const std::string names[] = {"a b;c$(touch pwned)`touch x`'q\"&.sh", "-n x.sh"};
  for (const std::string& name : names) WriteLoggingScript(name);
  ASSERT_NO_FATAL_FAILURE(
      Start(Menu({"Title=Odd names", "CommandButton2.command=path+\\" + names[0],
                  "CommandButton3.command=path+\\" + names[1]})));
  EXPECT_EQ(LogOfClicks({2, 3}), (Lines{Ran(names[0]), Ran(names[1]), Sentinel()}));
  for (const auto& folder : {DiscFolder(), std::filesystem::current_path()}) {
    for (const char* made : {"pwned", "x"}) {
      EXPECT_FALSE(std::filesystem::exists(folder / made)) << made << " was made in " << folder;
    }
  }
}

TEST_F(MenuWindowLaunchTest, DocumentsAndAddressesGoToTheDesktopsHandlerAsNamed) {
  // Button 1 an address, the others documents; each is handed over as one argument.
  std::vector<std::string> menu = {"Title=Documents",
                                   "CommandButton1.command=https://example.org/"};
  Lines expected = {"https://example.org/"};
  std::vector<int> buttons = {1};
  std::vector<std::string> documents = {"readme.txt"};
  documents.insert(documents.end(), std::begin(kOddFileNames), std::end(kOddFileNames));
  for (const std::string& name : documents) {
    WriteFile(DiscFolder() / name, "Read me first.\n");
    buttons.push_back(buttons.back() + 1);
    menu.push_back("CommandButton" + std::to_string(buttons.back()) + ".command=path+\\" + name);
    expected.push_back((DiscFolder() / name).string());
  }
  expected.push_back(Sentinel());
  ASSERT_NO_FATAL_FAILURE(Start(Menu(menu)));
  EXPECT_EQ(LogOfClicks(buttons), expected);
  for (const char* made : {"pwned", "x"}) {
    EXPECT_FALSE(std::filesystem::exists(DiscFolder() / made)) << made;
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
