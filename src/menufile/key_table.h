// The complete key table of the menu file, shared by every reader and by pennon-check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/operating_system.h"

namespace pennon {

enum class KeySyntax {
  Number,          // Val of the value
  FontSize,        // strict floating-point
  ColourNumber,    // strict 32-bit integer
  Switch,          // exactly "True"
  HideSwitch,      // exactly "False"
  ExitFlag,        // first four characters "true" in any case
  SwitchWithFile,  // "True", a separator, the file name
  Text,
  FileName,
  Command,
  TitleWidth,   // "Auto" or a number
  AlignWord,    // "Centre", "Center", "Left", "Right"
  HavePicture,  // the item ends with "True"
  SystemList,   // system names separated by spaces, in any letter case
  Conditions,   // conditions on the machine separated by ";" (menufile/conditions.h)
};

// Keys that are not button keys, several a line as they belong together.
// clang-format off
enum class WindowKey {
  Title, TitleTop, TitleHeight, TitleWidth, TitleLeft, TitleFontFace, TitleFontSize,
  BigBanText, BigBanColor, BigBanAlign, ShowMenus, MeHeight, MeWidth, FullScreen,
  MainHavePicture, MainBackPicture, ShowSplash, WelcomeNote, WelcomeSound, BgSound,
  PlayIntroMovie, MovieTop, MovieLeft, UnderLine, HighLight, PlaySound, RunOnOpen, RunOnClose,
  SplashHeight, SplashWidth, SplashTextHeight, SplashTextWidth, SplashTextTop, SplashTextLeft,
  SplashPic, SplashText, Maker, MakerURL, MakerWeb, RunOnOpenTerminal, RunOnCloseTerminal,
  RunOnOpenWindows, RunOnOpenLinux, RunOnCloseWindows, RunOnCloseLinux,
};

// The suffixes of button keys.
enum class ButtonField {
  Caption, Command, Length, Height, Left, Top, Color, HighColor, OverSound, ClickSound,
  ToolTip, FontFace, FontSize, Visible, ExitOnClick, Terminal, WindowsCommand, LinuxCommand,
  Systems, Needs,
};
// clang-format on

// The last of each enumeration, for those that list every key.
inline constexpr WindowKey kLastWindowKey = WindowKey::RunOnCloseLinux;
inline constexpr ButtonField kLastButtonField = ButtonField::Needs;

// Buttons 1 to 12 are the command buttons; 13 is the exit button.
inline constexpr int kCommandButtonCount = 12;
inline constexpr int kButtonCount = 13;
inline constexpr int kExitButton = 13;

struct KeyMatch {
  bool isButton = false;
  WindowKey windowKey = WindowKey::Title;  // when !isButton
  int button = 0;                          // when isButton: 1..13
  ButtonField field = ButtonField::Caption;
  std::string_view key;  // the key's text, "=" included
  KeySyntax syntax = KeySyntax::Text;
  std::string value;  // the rest of the item, untrimmed
};

// The key the item begins with, if any (comparison exact and case-sensitive).
std::optional<KeyMatch> MatchKey(std::string_view item);

std::string_view WindowKeyText(WindowKey key);
// "CommandButton7.caption=", "ExitButton1.command=", ...; empty for the exit button's "visible",
// "terminal", "windows", "linux", "systems" and "needs".
std::string ButtonKeyText(int button, ButtonField field);

// The system that a command key is for: the ".windows" and ".linux" keys name one, any other
// key none.
std::optional<OperatingSystem> CommandSystem(ButtonField field);
std::optional<OperatingSystem> CommandSystem(WindowKey key);

// The key matching rules for one known key.
bool KeyMatches(std::string_view item, std::string_view key);
std::string KeyValue(std::string_view item, std::string_view key);

}  // namespace pennon
