#include "platform/mci_command.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

namespace pennon {

std::string MciFold(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<MciCommand> ParseMciCommand(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    std::string word;
    if (text[i] == '"') {
      std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word = std::string(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      std::size_t end = text.find(' ', i);
      if (end == std::string_view::npos) end = text.size();
      word = std::string(text.substr(i, end - i));
      i = end;
    }
    words.push_back(std::move(word));
  }
  if (words.size() < 2) return std::nullopt;
  MciCommand cmd;
  cmd.verb = MciFold(words[0]);
  cmd.device = words[1];
  cmd.words.assign(words.begin() + 2, words.end());
  for (std::size_t w = 0; w + 1 < cmd.words.size(); ++w) {
    if (MciFold(cmd.words[w]) == "alias") cmd.alias = cmd.words[w + 1];
  }
  return cmd;
}

std::optional<std::string> MciErrorMessage(int code) {
  switch (code) {
    case kMciUnrecognizedKeyword:
      return "The command has a word this movie device does not know.";
    case kMciUnrecognizedCommand:
      return "The command is not one this movie device knows.";
    case kMciInvalidDeviceName:
      return "No movie is open under that name.";
    case kMciFileNotFound:
      return "The movie file cannot be found.";
    case kMciDeviceNotReady:
      return "The movie stopped answering and was given up.";
    case kMciMissingParameter:
      return "The command is missing a word it needs.";
    case kMciDuplicateAlias:
      return "A movie is already open under that name.";
    case kMciInvalidFile:
      return "The file cannot be played as a movie.";
    case kMciNoWindow:
      return "There is no window to show the movie in.";
    default:
      return std::nullopt;
  }
}

namespace {

// The fields of an AVI file's main header ("avih": eight bytes of chunk header, then 32-bit
// fields); empty when the file is no AVI or its header is cut short.
constexpr std::size_t kMicrosecondsPerFrame = 0, kTotalFrames = 4, kWidth = 8, kHeight = 9;

std::optional<std::array<std::uint32_t, 10>> AviMainHeader(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ") {
    return std::nullopt;
  }
  const std::size_t at = bytes.find("avih");
  std::array<std::uint32_t, 10> fields{};
  if (at == std::string_view::npos || at + 8 + fields.size() * 4 > bytes.size()) {
    return std::nullopt;
  }
  for (std::size_t index = 0; index < fields.size(); ++index) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b) {
      v = (v << 8) |
          static_cast<unsigned char>(bytes[at + 8 + index * 4 + static_cast<std::size_t>(b)]);
    }
    fields[index] = v;
  }
  return fields;
}

}  // namespace

std::optional<std::pair<int, int>> AviFrameSize(std::string_view bytes) {
  const auto header = AviMainHeader(bytes);
  if (!header) return std::nullopt;
  const std::uint32_t w = (*header)[kWidth], h = (*header)[kHeight];
  if (w == 0 || h == 0 || w > 32768 || h > 32768) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::optional<std::chrono::microseconds> AviDuration(std::string_view bytes) {
  const auto header = AviMainHeader(bytes);
  if (!header) return std::nullopt;
  // Two 32-bit fields always fit their product in 64 unsigned bits; a duration beyond the
  // signed range is capped there.
  const std::uint64_t total =
      std::uint64_t{(*header)[kTotalFrames]} * (*header)[kMicrosecondsPerFrame];
  return std::chrono::microseconds(static_cast<std::int64_t>(
      std::min<std::uint64_t>(total, std::numeric_limits<std::int64_t>::max())));
}

}  // namespace pennon
