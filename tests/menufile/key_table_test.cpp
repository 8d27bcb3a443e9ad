#include "menufile/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pennon {
namespace {

constexpr int kWindowKeyCount = static_cast<int>(kLastWindowKey) + 1;
constexpr int kButtonFieldCount = static_cast<int>(kLastButtonField) + 1;

std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  keys.reserve(kWindowKeyCount);
  for (int k = 0; k < kWindowKeyCount; ++k) {
    keys.emplace_back(WindowKeyText(static_cast<WindowKey>(k)));
  }
  for (int button = 1; button <= kButtonCount; ++button) {
    for (int f = 0; f < kButtonFieldCount; ++f) {
      std::string key = ButtonKeyText(button, static_cast<ButtonField>(f));
      if (!key.empty()) keys.push_back(key);
    }
  }
  return keys;
}

TEST(KeyTable, WindowKeysMatchWithTheirSyntax) {
  struct Case {
    std::string item;
    WindowKey key;
    KeySyntax syntax;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"Title=My Menu", WindowKey::Title, KeySyntax::Text, "My Menu"},
      {"Title=", WindowKey::Title, KeySyntax::Text, ""},
      {"Title=a=b", WindowKey::Title, KeySyntax::Text, "a=b"},
      {"Title=  padded  ", WindowKey::Title, KeySyntax::Text, "  padded  "},
      {"Title=caf\xC3\xA9", WindowKey::Title, KeySyntax::Text, "caf\xC3\xA9"},
      {"Title.Top=120", WindowKey::TitleTop, KeySyntax::Number, "120"},
      {"Title.Height=600", WindowKey::TitleHeight, KeySyntax::Number, "600"},
      {"Title.Width=Auto", WindowKey::TitleWidth, KeySyntax::TitleWidth, "Auto"},
      {"Title.Left=0", WindowKey::TitleLeft, KeySyntax::Number, "0"},
      {"Title.fontface=Arial", WindowKey::TitleFontFace, KeySyntax::Text, "Arial"},
      {"Title.fontsize=24", WindowKey::TitleFontSize, KeySyntax::FontSize, "24"},
      {"BigBan.text=Welcome", WindowKey::BigBanText, KeySyntax::Text, "Welcome"},
      {"BigBan.color=255", WindowKey::BigBanColor, KeySyntax::ColourNumber, "255"},
      {"BigBan.align=centre", WindowKey::BigBanAlign, KeySyntax::AlignWord, "centre"},
      {"ShowMenus=True", WindowKey::ShowMenus, KeySyntax::Switch, "True"},
      {"Me.height=6645", WindowKey::MeHeight, KeySyntax::Number, "6645"},
      {"Me.width=9000", WindowKey::MeWidth, KeySyntax::Number, "9000"},
      {"FullScreen=True", WindowKey::FullScreen, KeySyntax::Switch, "True"},
      {"Main.HavePicture=NotTrue", WindowKey::MainHavePicture, KeySyntax::HavePicture, "NotTrue"},
      {"Main.BackPicture=back.bmp", WindowKey::MainBackPicture, KeySyntax::FileName, "back.bmp"},
      {"ShowSplash=True", WindowKey::ShowSplash, KeySyntax::Switch, "True"},
      {"WelcomeNote=Hello, ", WindowKey::WelcomeNote, KeySyntax::Text, "Hello, "},
      {"WelcomeSound=True welcome.wav", WindowKey::WelcomeSound, KeySyntax::SwitchWithFile,
       "True welcome.wav"},
      {"BgSound=True bg.wav", WindowKey::BgSound, KeySyntax::SwitchWithFile, "True bg.wav"},
      {"PlayIntroMovie=True path+\\intro.avi", WindowKey::PlayIntroMovie, KeySyntax::SwitchWithFile,
       "True path+\\intro.avi"},
      {"Movie.top=100", WindowKey::MovieTop, KeySyntax::Number, "100"},
      {"Movie.left=200", WindowKey::MovieLeft, KeySyntax::Number, "200"},
      {"UnderLine=true", WindowKey::UnderLine, KeySyntax::Switch, "true"},
      {"HighLight=True", WindowKey::HighLight, KeySyntax::Switch, "True"},
      {"PlaySound=False", WindowKey::PlaySound, KeySyntax::Switch, "False"},
      {"RunOnOpen=path+\\readme.txt", WindowKey::RunOnOpen, KeySyntax::Command,
       "path+\\readme.txt"},
      {"RunOnClose=root+\\x.exe", WindowKey::RunOnClose, KeySyntax::Command, "root+\\x.exe"},
      {"Splash.Height=3000", WindowKey::SplashHeight, KeySyntax::Number, "3000"},
      {"Splash.Width=4000", WindowKey::SplashWidth, KeySyntax::Number, "4000"},
      {"SplashText.Height=500", WindowKey::SplashTextHeight, KeySyntax::Number, "500"},
      {"SplashText.Width=600", WindowKey::SplashTextWidth, KeySyntax::Number, "600"},
      {"SplashText.Top=10", WindowKey::SplashTextTop, KeySyntax::Number, "10"},
      {"SplashText.Left=20", WindowKey::SplashTextLeft, KeySyntax::Number, "20"},
      {"SplashPic=splash.bmp", WindowKey::SplashPic, KeySyntax::FileName, "splash.bmp"},
      {"SplashText=Loading", WindowKey::SplashText, KeySyntax::Text, "Loading"},
      {"Maker=Acme", WindowKey::Maker, KeySyntax::Text, "Acme"},
      {"MakerURL=http://acme.example/", WindowKey::MakerURL, KeySyntax::Text,
       "http://acme.example/"},
      {"MakerWeb=http://acme.example/", WindowKey::MakerWeb, KeySyntax::Text,
       "http://acme.example/"},
      {"RunOnOpen.terminal=True", WindowKey::RunOnOpenTerminal, KeySyntax::Switch, "True"},
      {"RunOnClose.terminal=False", WindowKey::RunOnCloseTerminal, KeySyntax::Switch, "False"},
      {"RunOnOpen.windows=a.exe", WindowKey::RunOnOpenWindows, KeySyntax::Command, "a.exe"},
      {"RunOnOpen.linux=a.sh", WindowKey::RunOnOpenLinux, KeySyntax::Command, "a.sh"},
      {"RunOnClose.windows=b.exe", WindowKey::RunOnCloseWindows, KeySyntax::Command, "b.exe"},
      {"RunOnClose.linux=b.sh", WindowKey::RunOnCloseLinux, KeySyntax::Command, "b.sh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto match = MatchKey(c.item);
    ASSERT_TRUE(match.has_value());
    EXPECT_FALSE(match->isButton);
    EXPECT_EQ(match->windowKey, c.key);
    EXPECT_EQ(match->key, c.item.substr(0, c.item.find('=') + 1));
    EXPECT_EQ(match->syntax, c.syntax);
    EXPECT_EQ(match->value, c.value);
  }
}

TEST(KeyTable, ButtonKeysMatchWithTheirSyntax) {
  struct Case {
    std::string item;
    int button;
    ButtonField field;
    KeySyntax syntax;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"CommandButton1.caption=Install", 1, ButtonField::Caption, KeySyntax::Text, "Install"},
      {"CommandButton1.caption=", 1, ButtonField::Caption, KeySyntax::Text, ""},
      {"CommandButton10.caption=Ten", 10, ButtonField::Caption, KeySyntax::Text, "Ten"},
      {"CommandButton7.command=path+\\setup.exe", 7, ButtonField::Command, KeySyntax::Command,
       "path+\\setup.exe"},
      {"CommandButton2.length=2000", 2, ButtonField::Length, KeySyntax::Number, "2000"},
      {"CommandButton2.height=300", 2, ButtonField::Height, KeySyntax::Number, "300"},
      {"CommandButton2.left=10", 2, ButtonField::Left, KeySyntax::Number, "10"},
      {"CommandButton2.top=20", 2, ButtonField::Top, KeySyntax::Number, "20"},
      {"CommandButton4.color=65280", 4, ButtonField::Color, KeySyntax::ColourNumber, "65280"},
      {"CommandButton4.highcolor=255", 4, ButtonField::HighColor, KeySyntax::ColourNumber, "255"},
      {"CommandButton5.oversound=o.wav", 5, ButtonField::OverSound, KeySyntax::FileName, "o.wav"},
      {"CommandButton5.clicksound=", 5, ButtonField::ClickSound, KeySyntax::FileName, ""},
      {"CommandButton6.tooltip=Runs setup", 6, ButtonField::ToolTip, KeySyntax::Text, "Runs setup"},
      {"CommandButton6.fontface=Tahoma", 6, ButtonField::FontFace, KeySyntax::Text, "Tahoma"},
      {"CommandButton12.fontsize=10", 12, ButtonField::FontSize, KeySyntax::FontSize, "10"},
      {"CommandButton11.visible=False", 11, ButtonField::Visible, KeySyntax::HideSwitch, "False"},
      {"CommandButton3.exitonclick=TRUE", 3, ButtonField::ExitOnClick, KeySyntax::ExitFlag, "TRUE"},
      {"ExitButton1.caption=Exit", kExitButton, ButtonField::Caption, KeySyntax::Text, "Exit"},
      {"ExitButton1.command=ExitConfirm", kExitButton, ButtonField::Command, KeySyntax::Command,
       "ExitConfirm"},
      {"ExitButton1.exitonclick=trueX", kExitButton, ButtonField::ExitOnClick, KeySyntax::ExitFlag,
       "trueX"},
      {"CommandButton9.terminal=True", 9, ButtonField::Terminal, KeySyntax::Switch, "True"},
      {"CommandButton2.windows=path+\\setup.exe", 2, ButtonField::WindowsCommand,
       KeySyntax::Command, "path+\\setup.exe"},
      {"CommandButton2.linux=path+\\setup.sh", 2, ButtonField::LinuxCommand, KeySyntax::Command,
       "path+\\setup.sh"},
      {"CommandButton12.systems=Windows Linux", 12, ButtonField::Systems, KeySyntax::SystemList,
       "Windows Linux"},
      {"CommandButton5.needs=windows >= 10.0", 5, ButtonField::Needs, KeySyntax::Conditions,
       "windows >= 10.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto match = MatchKey(c.item);
    ASSERT_TRUE(match.has_value());
    EXPECT_TRUE(match->isButton);
    EXPECT_EQ(match->button, c.button);
    EXPECT_EQ(match->field, c.field);
    EXPECT_EQ(match->key, c.item.substr(0, c.item.find('=') + 1));
    EXPECT_EQ(match->syntax, c.syntax);
    EXPECT_EQ(match->value, c.value);
  }
}

TEST(KeyTable, OtherItemsMatchNoKey) {
  for (const std::string item : {
           "",
           "=",
           "Volume 2",
           "title=My Menu",
           "TITLE=My Menu",
           "Title",
           "Title =x",
           " Title=x",
           "#Title=x",
           "Movie.Top=5",
           "MakerWeb",
           "CommandButton1.Caption=x",
           "CommandButton13.caption=x",
           "CommandButton0.caption=x",
           "CommandButton01.caption=x",
           "CommandButton1caption=x",
           "ExitButton1.visible=False",
           "ExitButton2.caption=x",
           "ExitButton.caption=x",
           "RunOnOpen.Terminal=True",
           "ExitButton1.terminal=True",
           "CommandButton1.Terminal=True",
           "ExitButton1.windows=Exit",
           "ExitButton1.systems=Windows",
           "CommandButton1.Windows=a.exe",
       }) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(MatchKey(item).has_value());
  }
}

TEST(KeyTable, EveryKeyIsInTheTableAndNoneBeginsAnother) {
  const std::vector<std::string> keys = AllKeys();
  // 45 window keys, 20 for each command button, 14 for the exit button (it has no "visible",
  // "terminal", "windows", "linux", "systems" or "needs").
  EXPECT_EQ(keys.size(), 45u + 12u * 20u + 14u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(key.ends_with('='));
    const auto match = MatchKey(key + "v");
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->key, key);
    EXPECT_EQ(match->value, "v");
    for (const std::string& other : keys) {
      if (other != key) {
        EXPECT_FALSE(other.starts_with(key)) << other;
      }
    }
  }
}

TEST(KeyTable, ButtonKeyTexts) {
  struct Case {
    int button;
    ButtonField field;
    std::string text;
  };
  const std::vector<Case> cases = {
      {1, ButtonField::Caption, "CommandButton1.caption="},
      {12, ButtonField::FontSize, "CommandButton12.fontsize="},
      {7, ButtonField::Visible, "CommandButton7.visible="},
      {kExitButton, ButtonField::Command, "ExitButton1.command="},
      {kExitButton, ButtonField::Visible, ""},
      {0, ButtonField::Caption, ""},
      {14, ButtonField::Caption, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ButtonKeyText(c.button, c.field), c.text);
  }
}

TEST(KeyTable, KeyMatchesAndKeyValue) {
  struct Case {
    std::string item;
    std::string key;
    bool matches;
    std::string value;  // when it matches
  };
  const std::vector<Case> cases = {
      {"CommandButton1.caption=One", "CommandButton1.caption=", true, "One"},
      {"CommandButton10.caption=Ten", "CommandButton1.caption=", false, ""},
      {"CommandButton10.caption=Ten", "CommandButton10.caption=", true, "Ten"},
      {"Title=", "Title=", true, ""},
      {"Title= x ", "Title=", true, " x "},
      {"title=x", "Title=", false, ""},
      {"Tit", "Title=", false, ""},
      {"Title=\xC3\xA9t\xC3\xA9", "Title=", true, "\xC3\xA9t\xC3\xA9"},
      {"\xC3\xA9\xC3\xA9=x", "\xC3\xA9\xC3\xA9=", true, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item + " / " + c.key);
    EXPECT_EQ(KeyMatches(c.item, c.key), c.matches);
    if (c.matches) {
      EXPECT_EQ(KeyValue(c.item, c.key), c.value);
    }
  }
  // The value starts after as many characters as the key has, not bytes: "éé=" is 3 characters.
  EXPECT_EQ(KeyValue("ab=xyz", "\xC3\xA9\xC3\xA9="), "xyz");
}

}  // namespace
}  // namespace pennon
