#include "menufile/key_table.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "menufile/utf8_text.h"

namespace pennon {

namespace {

struct WindowKeyInfo {
  WindowKey key;
  std::string_view text;
  KeySyntax syntax;
};

// In the order of the WindowKey enumeration.
constexpr std::array kWindowKeys = {
    WindowKeyInfo{WindowKey::Title, "Title=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::TitleTop, "Title.Top=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::TitleHeight, "Title.Height=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::TitleWidth, "Title.Width=", KeySyntax::TitleWidth},
    WindowKeyInfo{WindowKey::TitleLeft, "Title.Left=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::TitleFontFace, "Title.fontface=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::TitleFontSize, "Title.fontsize=", KeySyntax::FontSize},
    WindowKeyInfo{WindowKey::BigBanText, "BigBan.text=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::BigBanColor, "BigBan.color=", KeySyntax::ColourNumber},
    WindowKeyInfo{WindowKey::BigBanAlign, "BigBan.align=", KeySyntax::AlignWord},
    WindowKeyInfo{WindowKey::ShowMenus, "ShowMenus=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::MeHeight, "Me.height=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::MeWidth, "Me.width=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::FullScreen, "FullScreen=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::MainHavePicture, "Main.HavePicture=", KeySyntax::HavePicture},
    WindowKeyInfo{WindowKey::MainBackPicture, "Main.BackPicture=", KeySyntax::FileName},
    WindowKeyInfo{WindowKey::ShowSplash, "ShowSplash=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::WelcomeNote, "WelcomeNote=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::WelcomeSound, "WelcomeSound=", KeySyntax::SwitchWithFile},
    WindowKeyInfo{WindowKey::BgSound, "BgSound=", KeySyntax::SwitchWithFile},
    WindowKeyInfo{WindowKey::PlayIntroMovie, "PlayIntroMovie=", KeySyntax::SwitchWithFile},
    WindowKeyInfo{WindowKey::MovieTop, "Movie.top=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::MovieLeft, "Movie.left=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::UnderLine, "UnderLine=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::HighLight, "HighLight=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::PlaySound, "PlaySound=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::RunOnOpen, "RunOnOpen=", KeySyntax::Command},
    WindowKeyInfo{WindowKey::RunOnClose, "RunOnClose=", KeySyntax::Command},
    WindowKeyInfo{WindowKey::SplashHeight, "Splash.Height=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::SplashWidth, "Splash.Width=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::SplashTextHeight, "SplashText.Height=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::SplashTextWidth, "SplashText.Width=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::SplashTextTop, "SplashText.Top=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::SplashTextLeft, "SplashText.Left=", KeySyntax::Number},
    WindowKeyInfo{WindowKey::SplashPic, "SplashPic=", KeySyntax::FileName},
    WindowKeyInfo{WindowKey::SplashText, "SplashText=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::Maker, "Maker=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::MakerURL, "MakerURL=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::MakerWeb, "MakerWeb=", KeySyntax::Text},
    WindowKeyInfo{WindowKey::RunOnOpenTerminal, "RunOnOpen.terminal=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::RunOnCloseTerminal, "RunOnClose.terminal=", KeySyntax::Switch},
    WindowKeyInfo{WindowKey::RunOnOpenWindows, "RunOnOpen.windows=", KeySyntax::Command},
    WindowKeyInfo{WindowKey::RunOnOpenLinux, "RunOnOpen.linux=", KeySyntax::Command},
    WindowKeyInfo{WindowKey::RunOnCloseWindows, "RunOnClose.windows=", KeySyntax::Command},
    WindowKeyInfo{WindowKey::RunOnCloseLinux, "RunOnClose.linux=", KeySyntax::Command},
};

struct ButtonFieldInfo {
  ButtonField key;
  std::string_view suffix;
  KeySyntax syntax;
};

// In the order of the ButtonField enumeration.
constexpr std::array kButtonFields = {
    ButtonFieldInfo{ButtonField::Caption, "caption", KeySyntax::Text},
    ButtonFieldInfo{ButtonField::Command, "command", KeySyntax::Command},
    ButtonFieldInfo{ButtonField::Length, "length", KeySyntax::Number},
    ButtonFieldInfo{ButtonField::Height, "height", KeySyntax::Number},
    ButtonFieldInfo{ButtonField::Left, "left", KeySyntax::Number},
    ButtonFieldInfo{ButtonField::Top, "top", KeySyntax::Number},
    ButtonFieldInfo{ButtonField::Color, "color", KeySyntax::ColourNumber},
    ButtonFieldInfo{ButtonField::HighColor, "highcolor", KeySyntax::ColourNumber},
    ButtonFieldInfo{ButtonField::OverSound, "oversound", KeySyntax::FileName},
    ButtonFieldInfo{ButtonField::ClickSound, "clicksound", KeySyntax::FileName},
    ButtonFieldInfo{ButtonField::ToolTip, "tooltip", KeySyntax::Text},
    ButtonFieldInfo{ButtonField::FontFace, "fontface", KeySyntax::Text},
    ButtonFieldInfo{ButtonField::FontSize, "fontsize", KeySyntax::FontSize},
    ButtonFieldInfo{ButtonField::Visible, "visible", KeySyntax::HideSwitch},
    ButtonFieldInfo{ButtonField::ExitOnClick, "exitonclick", KeySyntax::ExitFlag},
    ButtonFieldInfo{ButtonField::Terminal, "terminal", KeySyntax::Switch},
    ButtonFieldInfo{ButtonField::WindowsCommand, "windows", KeySyntax::Command},
    ButtonFieldInfo{ButtonField::LinuxCommand, "linux", KeySyntax::Command},
    ButtonFieldInfo{ButtonField::Systems, "systems", KeySyntax::SystemList},
    ButtonFieldInfo{ButtonField::Needs, "needs", KeySyntax::Conditions},
};

// Both tables are indexed by their enumeration.
template <typename Table>
constexpr bool InEnumOrder(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(kWindowKeys));
static_assert(InEnumOrder(kButtonFields));

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// What a key stands for, without the item-specific value; looked up by string_view.
using KeyTable = std::unordered_map<std::string, KeyMatch, TextHash, std::equal_to<>>;

// Every key of the menu file, by its text. No key is the beginning of another, and each key
// holds its only "=" at its end, so an item can match only the key that is its text up to and
// including its first "=".
const KeyTable& Keys() {
  static const KeyTable table = [] {
    KeyTable keys;
    for (const WindowKeyInfo& info : kWindowKeys) {
      KeyMatch match;
      match.windowKey = info.key;
      match.syntax = info.syntax;
      keys.emplace(std::string(info.text), match);
    }
    for (int button = 1; button <= kButtonCount; ++button) {
      for (const ButtonFieldInfo& info : kButtonFields) {
        std::string text = ButtonKeyText(button, info.key);
        if (text.empty()) continue;
        KeyMatch match;
        match.isButton = true;
        match.button = button;
        match.field = info.key;
        match.syntax = info.syntax;
        keys.emplace(std::move(text), match);
      }
    }
    // Each entry's key points at the table's own, stable copy of its text.
    for (auto& [text, match] : keys) match.key = text;
    return keys;
  }();
  return table;
}

}  // namespace

std::optional<KeyMatch> MatchKey(std::string_view item) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const KeyTable& keys = Keys();
  const auto found = keys.find(item.substr(0, equals + 1));
  if (found == keys.end()) return std::nullopt;
  KeyMatch match = found->second;
  match.value = KeyValue(item, match.key);
  return match;
}

std::string_view WindowKeyText(WindowKey key) {
  return kWindowKeys[static_cast<std::size_t>(key)].text;
}

std::string ButtonKeyText(int button, ButtonField field) {
  if (button < 1 || button > kButtonCount) return {};
  // The exit button cannot be hidden, and its command is Exit or ExitConfirm, never a program:
  // the same on every system.
  if (button == kExitButton &&
      (field == ButtonField::Visible || field == ButtonField::Terminal ||
       field == ButtonField::WindowsCommand || field == ButtonField::LinuxCommand ||
       field == ButtonField::Systems || field == ButtonField::Needs)) {
    return {};
  }
  const std::string prefix =
      button == kExitButton ? "ExitButton1." : "CommandButton" + std::to_string(button) + ".";
  return prefix + std::string(kButtonFields[static_cast<std::size_t>(field)].suffix) + "=";
}

std::optional<OperatingSystem> CommandSystem(ButtonField field) {
  if (field == ButtonField::WindowsCommand) return OperatingSystem::Windows;
  if (field == ButtonField::LinuxCommand) return OperatingSystem::Linux;
  return std::nullopt;
}

std::optional<OperatingSystem> CommandSystem(WindowKey key) {
  if (key == WindowKey::RunOnOpenWindows || key == WindowKey::RunOnCloseWindows) {
    return OperatingSystem::Windows;
  }
  if (key == WindowKey::RunOnOpenLinux || key == WindowKey::RunOnCloseLinux) {
    return OperatingSystem::Linux;
  }
  return std::nullopt;
}

bool KeyMatches(std::string_view item, std::string_view key) {
  return item.starts_with(key);
}

std::string KeyValue(std::string_view item, std::string_view key) {
  return MidChars(item, CharCount(key) + 1);
}

}  // namespace pennon
