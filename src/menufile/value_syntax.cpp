#include "menufile/value_syntax.h"

#include <algorithm>

#include "menufile/utf8_text.h"

namespace pennon {

bool SwitchIsTrue(std::string_view value) {
  return value == "True";
}

bool HideSwitchActs(std::string_view value) {
  return value == "False";
}

bool ExitFlagIsTrue(std::string_view value) {
  constexpr std::string_view kTrue = "true";
  if (value.size() < kTrue.size()) return false;
  for (std::size_t i = 0; i < kTrue.size(); ++i) {
    // Only ASCII letters can fold to "true", so a byte-wise ASCII fold is exact.
    char c = value[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kTrue[i]) return false;
  }
  return true;
}

std::optional<std::string> SwitchWithFile(std::string_view value) {
  if (!value.starts_with("True")) return std::nullopt;
  // The fifth character separates "True" from the file name, whatever it is.
  return MidChars(value, 6);
}

bool TitleWidthIsAuto(std::string_view value) {
  return value == "Auto";
}

bool HavePictureIsTrue(std::string_view value) {
  return RightChars(value, 4) == "True";
}

std::optional<Alignment> AlignWord(std::string_view value) {
  if (value == "Centre" || value == "Center") return Alignment::Center;
  if (value == "Left") return Alignment::Left;
  if (value == "Right") return Alignment::Right;
  return std::nullopt;
}

SystemList ReadSystemList(std::string_view value) {
  SystemList list;
  std::size_t at = 0;
  while (at < value.size()) {
    const std::size_t end = std::min(value.find(' ', at), value.size());
    const std::string_view word = value.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const std::optional<OperatingSystem> named = SystemNamed(word);
    if (!named) {
      list.unknown.emplace_back(word);
    } else if (std::ranges::find(list.systems, *named) == list.systems.end()) {
      list.systems.push_back(*named);
    }
  }
  return list;
}

bool ShownOnSystem(std::string_view value, OperatingSystem system) {
  const std::vector<OperatingSystem> systems = ReadSystemList(value).systems;
  return systems.empty() || std::ranges::find(systems, system) != systems.end();
}

std::string_view SystemName(OperatingSystem system) {
  return system == OperatingSystem::Windows ? "Windows" : "Linux";
}

std::optional<OperatingSystem> SystemNamed(std::string_view word) {
  for (const OperatingSystem system : {OperatingSystem::Windows, OperatingSystem::Linux}) {
    if (AsciiLower(word) == AsciiLower(SystemName(system))) return system;
  }
  return std::nullopt;
}

bool TitleStandsAsWritten(std::string_view title) {
  return LeftChars(title, 9) == "Quillmark";
}

std::string TitleCaption(std::string_view title) {
  if (TitleStandsAsWritten(title)) return std::string(title);
  return LeftChars(title, kTitleCaptionChars) + std::string(kTitleCaptionSuffix);
}

bool IsComment(std::string_view item) {
  return item.starts_with('#');
}

}  // namespace pennon
