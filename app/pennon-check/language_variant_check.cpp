#include "language_variant_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "base/language_variants.h"
#include "checker_text.h"
#include "key_suggestion.h"
#include "menufile/command_syntax.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "menufile/utf8_text.h"
#include "menufile/value_syntax.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

struct Place {
  std::string value;
  int line = 1;
  int column = 1;
  std::string key{};  // the key of the entry
};

// The comment that marks a key whose difference from the file is meant: "#OwnLanguage=KEY=".
constexpr std::string_view kOwnLanguage = "#OwnLanguage=";

// What a file gives the user to reach, entry by entry; the last entry of a key counts.
struct MenuFacts {
  std::array<std::optional<Place>, kButtonCount + 1> hidden;  // 1..13
  std::array<std::optional<Place>, kButtonCount + 1> commands;
  std::map<WindowKey, Place> openClose;
  std::map<std::string, Place> namedFiles;  // by the name in lower case
  std::set<std::string> ownLanguage;        // the keys marked with kOwnLanguage
  std::vector<Place> unknownMarks;          // marks that name no key
};

std::optional<MenuFacts> ReadFacts(RunTime& runTime, const std::string& path) {
  MenuFacts facts;
  MenuItemReader reader(runTime);
  try {
    reader.OpenMenuFile(path);
    do {
      const std::string_view item = reader.NextItem();
      if (item.starts_with(kOwnLanguage)) {
        const std::string key(item.substr(kOwnLanguage.size()));
        const std::optional<KeyMatch> marked = MatchKey(key);
        if (marked && marked->key == key) {
          facts.ownLanguage.insert(key);
        } else {
          facts.unknownMarks.push_back({key, reader.ItemLine(), reader.ItemColumn()});
        }
        continue;
      }
      const std::optional<KeyMatch> m = MatchKey(item);
      if (!m) continue;
      const Place at{m->value, reader.ItemLine(), reader.ItemColumn(), std::string(m->key)};
      if (m->isButton && m->field == ButtonField::Visible && HideSwitchActs(m->value)) {
        facts.hidden[m->button] = at;
      } else if (m->isButton && m->field == ButtonField::Command) {
        facts.commands[m->button] = at;
      } else if (!m->isButton &&
                 (m->windowKey == WindowKey::RunOnOpen || m->windowKey == WindowKey::RunOnClose)) {
        facts.openClose[m->windowKey] = at;
      } else if (m->syntax == KeySyntax::FileName && !m->value.empty()) {
        facts.namedFiles[AsciiLower(m->value)] = at;
      } else if (m->syntax == KeySyntax::SwitchWithFile) {
        const std::optional<std::string> file = SwitchWithFile(m->value);
        if (file && !file->empty()) {
          facts.namedFiles[AsciiLower(*file)] = {*file, at.line, at.column, at.key};
        }
      }
    } while (!reader.AtEndOfFile());
  } catch (const RuntimeError&) {
    return std::nullopt;  // the file's own check reports why
  }
  return facts;
}

bool SameTarget(const std::string& base, const std::string& variant, const std::string& tag) {
  if (base == variant) return true;
  const CommandForm baseForm = ClassifyCommand(base);
  const CommandForm variantForm = ClassifyCommand(variant);
  if (baseForm.kind != variantForm.kind) return false;
  if (baseForm.kind == CommandKind::Alert) return true;
  return baseForm.kind == CommandKind::SwitchMenu &&
         AsciiLower(LanguageVariantPath(baseForm.rest, tag)) == AsciiLower(variantForm.rest);
}

std::string Shown(const std::optional<Place>& command) {
  return command ? "'" + command->value + "'" : "nothing";
}

}  // namespace

bool IsLanguageTag(std::string_view tag) {
  std::size_t start = 0;
  for (int part = 0; start <= tag.size(); ++part) {
    std::size_t end = tag.find('-', start);
    if (end == std::string_view::npos) end = tag.size();
    const std::string_view subtag = tag.substr(start, end - start);
    const bool letters = std::ranges::all_of(
        subtag, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    const bool alphanumeric = std::ranges::all_of(
        subtag, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    const bool fits = part == 0 ? letters && subtag.size() >= 2 && subtag.size() <= 3
                                : alphanumeric && subtag.size() >= 2 && subtag.size() <= 8;
    if (!fits) return false;
    start = end + 1;
  }
  return true;
}

std::vector<LanguageVariant> FindLanguageVariants(const std::string& hostPath) {
  const fs::path file(hostPath);
  const std::string stem = AsciiLower(file.stem().string()) + ".";
  const std::string extension = AsciiLower(file.extension().string());
  std::vector<LanguageVariant> variants;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    const std::string lower = AsciiLower(name);
    if (!entry.is_regular_file(ec) || !lower.starts_with(stem) || !lower.ends_with(extension) ||
        lower.size() <= stem.size() + extension.size()) {
      continue;
    }
    const std::string tag = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    if (IsLanguageTag(tag)) variants.push_back({entry.path().string(), tag});
  }
  std::ranges::sort(variants, {}, &LanguageVariant::hostPath);
  return variants;
}

void CompareLanguageVariant(RunTime& runTime, const std::string& basePath,
                            const std::string& baseDisplay, const LanguageVariant& variant,
                            const std::string& variantDisplay, std::vector<Diagnostic>& out) {
  const std::optional<MenuFacts> base = ReadFacts(runTime, basePath);
  const std::optional<MenuFacts> other = ReadFacts(runTime, variant.hostPath);
  if (!base || !other) return;
  // A difference in a key the variant marks as its own is meant, and not reported.
  auto warn = [&](const std::optional<Place>& at, const std::string& message,
                  const std::string& key) {
    if (other->ownLanguage.contains(key.empty() && at ? at->key : key)) return;
    out.push_back(
        {variantDisplay, at ? at->line : 1, at ? at->column : 1, Severity::Warning, message, key});
  };
  for (const Place& mark : other->unknownMarks) {
    const std::optional<std::string> meant = SuggestKey(mark.value);
    out.push_back({variantDisplay,
                   mark.line,
                   mark.column,
                   Severity::Warning,
                   std::string(kOwnLanguage) + " names no key: " + Quoted(mark.value) +
                       (meant ? "; did you mean " + *meant + "?" : ""),
                   {}});
  }
  for (int b = 1; b <= kButtonCount; ++b) {
    const std::string name =
        b == kExitButton ? std::string("the exit button") : "button " + std::to_string(b);
    const bool baseShown = !base->hidden[b];
    const bool shown = !other->hidden[b];
    if (baseShown != shown) {
      warn(other->hidden[b],
           name + " is " + (shown ? "visible" : "hidden") + " in this language but " +
               (baseShown ? "visible" : "hidden") + " in " + baseDisplay,
           ButtonKeyText(b, ButtonField::Visible));
      continue;
    }
    const std::string baseCommand = base->commands[b] ? base->commands[b]->value : "";
    const std::string command = other->commands[b] ? other->commands[b]->value : "";
    if (shown && !SameTarget(baseCommand, command, variant.tag)) {
      warn(other->commands[b],
           name + " does " + Shown(other->commands[b]) + " in this language but " +
               Shown(base->commands[b]) + " in " + baseDisplay,
           ButtonKeyText(b, ButtonField::Command));
    }
  }
  for (const WindowKey key : {WindowKey::RunOnOpen, WindowKey::RunOnClose}) {
    const auto baseAt = base->openClose.find(key);
    const auto at = other->openClose.find(key);
    const std::optional<Place> basePlace =
        baseAt == base->openClose.end() ? std::nullopt : std::optional(baseAt->second);
    const std::optional<Place> place =
        at == other->openClose.end() ? std::nullopt : std::optional(at->second);
    if (!SameTarget(basePlace ? basePlace->value : "", place ? place->value : "", variant.tag)) {
      const std::string keyText(WindowKeyText(key));
      warn(place,
           keyText + " does " + Shown(place) + " in this language but " + Shown(basePlace) +
               " in " + baseDisplay,
           keyText);
    }
  }
  for (const auto& [name, at] : other->namedFiles) {
    if (!base->namedFiles.contains(name)) {
      warn(at, "names the file '" + at.value + "', which " + baseDisplay + " does not", {});
    }
  }
  for (const auto& [name, at] : base->namedFiles) {
    if (!other->namedFiles.contains(name) && !other->ownLanguage.contains(at.key)) {
      warn(std::nullopt,
           "does not name the file '" + at.value + "', which " + baseDisplay + " names", {});
    }
  }
}

}  // namespace pennon
