// The value syntaxes of menu-file entries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/design.h"
#include "platform/operating_system.h"

namespace pennon {

// A switch is true only for exactly "True".
bool SwitchIsTrue(std::string_view value);
// A hide switch acts only for exactly "False".
bool HideSwitchActs(std::string_view value);
// An exit flag: the first four characters, in lower case, are "true".
bool ExitFlagIsTrue(std::string_view value);
// A switch with file: "True", one separator character, then the file name (possibly empty).
std::optional<std::string> SwitchWithFile(std::string_view value);
// Title.Width=: "Auto", exactly, takes the window's width (the screen's when full screen).
bool TitleWidthIsAuto(std::string_view value);
// Main.HavePicture=: the item ends with "True", whatever comes before it.
bool HavePictureIsTrue(std::string_view value);
// The banner's alignment word: "Centre" or "Center", "Left", "Right", exactly; other text none.
std::optional<Alignment> AlignWord(std::string_view value);

// A button's list of systems ("Windows Linux"): names separated by spaces, in any letter case.
// The systems it names, each once, and the words that name none.
struct SystemList {
  std::vector<OperatingSystem> systems;
  std::vector<std::string> unknown;
};
SystemList ReadSystemList(std::string_view value);
// Whether a button with this list shows on `system`: a list that names no system it knows
// restricts nothing.
bool ShownOnSystem(std::string_view value, OperatingSystem system);
// "Windows", "Linux".
std::string_view SystemName(OperatingSystem system);
// The system a word names, in any letter case.
std::optional<OperatingSystem> SystemNamed(std::string_view word);

// The menu window's caption from Title=: a title that begins with "Quillmark" stands as written;
// any other is cut to its first kTitleCaptionChars characters and followed by kTitleCaptionSuffix.
inline constexpr std::size_t kTitleCaptionChars = 30;
inline constexpr std::string_view kTitleCaptionSuffix = " - Quillmark Pennon 3.0";
bool TitleStandsAsWritten(std::string_view title);
std::string TitleCaption(std::string_view title);

// A comment item begins with "#".
bool IsComment(std::string_view item);

}  // namespace pennon
