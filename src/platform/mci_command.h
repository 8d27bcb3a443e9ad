// The commands of the multimedia command-string device that the movie player sends, parsed, with
// the device's error codes and their texts. Shared by the core and every backend's device.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennon {

inline constexpr int kMciUnrecognizedKeyword = 259;
inline constexpr int kMciUnrecognizedCommand = 261;
inline constexpr int kMciInvalidDeviceName = 263;
inline constexpr int kMciFileNotFound = 275;
inline constexpr int kMciMissingParameter = 279;
inline constexpr int kMciDuplicateAlias = 289;
inline constexpr int kMciInvalidFile = 296;
inline constexpr int kMciDeviceNotReady = 276;
inline constexpr int kMciNoWindow = 346;

// One command: its verb in lower case, the device (a file name for open, else an alias), and
// the words after it. Quoted words keep their blanks; quotes are removed.
struct MciCommand {
  std::string verb;
  std::string device;
  std::vector<std::string> words;
  // The alias named by "alias <name>" (open only), empty when none.
  std::string alias;
};

std::optional<MciCommand> ParseMciCommand(std::string_view text);

// Our own wording of the device's errors; nullopt for a code the device never returns.
std::optional<std::string> MciErrorMessage(int code);

// Compares an alias ignoring letter case, as the device does.
std::string MciFold(std::string_view word);

}  // namespace pennon
