#include "platform/mci_command.h"

#include <cctype>
#include <utility>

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

}  // namespace pennon
