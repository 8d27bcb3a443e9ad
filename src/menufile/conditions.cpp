#include "menufile/conditions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <tuple>

#include "menufile/utf8_text.h"
#include "menufile/value_syntax.h"

namespace pennon {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The first word of `text` and the rest, trimmed.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
  text = Trimmed(text);
  const std::size_t space = std::min(text.find(' '), text.size());
  return {text.substr(0, space), Trimmed(text.substr(space))};
}

// Splits "NAME >= VERSION" into the name and the version; the version is empty without ">=".
std::optional<std::pair<std::string, std::string>> WithVersion(std::string_view text) {
  const std::size_t at = text.find(">=");
  if (at == std::string_view::npos) return std::pair{std::string(Trimmed(text)), std::string()};
  const std::string_view version = Trimmed(text.substr(at + 2));
  if (version.empty() || version.find(' ') != std::string_view::npos) return std::nullopt;
  return std::pair{std::string(Trimmed(text.substr(0, at))), std::string(version)};
}

std::optional<std::string> ReadTerm(std::string_view written, Condition& c) {
  // ">=" needs no spaces around it.
  std::string term(written);
  for (std::size_t at = term.find(">="); at != std::string::npos; at = term.find(">=", at + 4)) {
    term.replace(at, 2, " >= ");
  }
  auto [word, rest] = FirstWord(term);
  std::string keyword = AsciiLower(word);
  if (keyword == "no") {
    c.negated = true;
    std::tie(word, rest) = FirstWord(rest);
    keyword = AsciiLower(word);
    if (keyword != "file" && keyword != "program" && keyword != "product") {
      return "'no' goes before file, program or product";
    }
  }
  if (const std::optional<OperatingSystem> system = SystemNamed(keyword)) {
    c.kind = ConditionKind::System;
    c.system = *system;
    const auto named = WithVersion(rest);
    if (!named) return "a version after >= is one word";
    c.atLeast = named->second;
    if (*system == OperatingSystem::Windows && !named->first.empty()) {
      return "Windows is followed by nothing or by >= and its version";
    }
    if (named->first.find(' ') != std::string::npos) return "a Linux distribution is one word";
    c.subject = AsciiLower(named->first);
    return std::nullopt;
  }
  if (keyword == "arch") {
    c.kind = ConditionKind::Arch;
    for (auto [name, more] = FirstWord(rest); !name.empty();
         std::tie(name, more) = FirstWord(more)) {
      if (!IsArchName(AsciiLower(name)))
        return "'" + std::string(name) + "' is not x86, x64 or arm64";
      c.arches.push_back(AsciiLower(name));
    }
    if (c.arches.empty()) return "arch names one or more of x86, x64 and arm64";
    return std::nullopt;
  }
  if (keyword == "file" || keyword == "program") {
    c.kind = keyword == "file" ? ConditionKind::File : ConditionKind::Program;
    c.subject = std::string(rest);
    if (c.subject.empty()) return keyword + " names what it looks for";
    return std::nullopt;
  }
  if (keyword == "product") {
    c.kind = ConditionKind::Product;
    const auto named = WithVersion(rest);
    if (!named) return "a version after >= is one word";
    if (named->first.empty()) return "product names what it looks for";
    if (c.negated && !named->second.empty()) return "'no product' takes no version";
    c.subject = named->first;
    c.atLeast = named->second;
    return std::nullopt;
  }
  return "'" + std::string(word) + "' is not windows, linux, arch, file, program or product";
}

}  // namespace

ConditionList ReadConditions(std::string_view value) {
  ConditionList list;
  std::size_t at = 0;
  while (at <= value.size()) {
    const std::size_t end = std::min(value.find(';', at), value.size());
    const std::string_view term = Trimmed(value.substr(at, end - at));
    at = end + 1;
    if (term.empty()) continue;
    Condition condition;
    if (const std::optional<std::string> why = ReadTerm(term, condition)) {
      list.errors.push_back({std::string(term), *why});
    } else {
      list.conditions.push_back(std::move(condition));
    }
  }
  return list;
}

bool IsArchName(std::string_view name) {
  return name == "x86" || name == "x64" || name == "arm64";
}

int CompareVersions(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    const std::size_t aDot = std::min(a.find('.'), a.size());
    const std::size_t bDot = std::min(b.find('.'), b.size());
    const std::string_view aPart = a.substr(0, aDot);
    const std::string_view bPart = b.substr(0, bDot);
    unsigned long long aNumber = 0;
    unsigned long long bNumber = 0;
    const auto aRead = std::from_chars(aPart.data(), aPart.data() + aPart.size(), aNumber);
    const auto bRead = std::from_chars(bPart.data(), bPart.data() + bPart.size(), bNumber);
    const bool numbers =
        aRead.ptr == aPart.data() + aPart.size() && bRead.ptr == bPart.data() + bPart.size();
    if (numbers && aNumber != bNumber) return aNumber < bNumber ? -1 : 1;
    if (!numbers && aPart != bPart) return aPart < bPart ? -1 : 1;
    a.remove_prefix(std::min(aDot + 1, a.size()));
    b.remove_prefix(std::min(bDot + 1, b.size()));
  }
  return 0;
}

}  // namespace pennon
