// The multimedia device's command parser on arbitrary commands, and the AVI header reading the
// devices use on arbitrary file bytes.
#include <cctype>
#include <string>

#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "platform/mci_command.h"
#include "platform/media/avi_header.h"

namespace pennon::fuzz {

void FuzzMciCommand(std::string_view data) {
  const auto command = ParseMciCommand(data);
  if (command) {
    for (const char c : command->verb) {
      PENNON_FUZZ_CHECK(!std::isupper(static_cast<unsigned char>(c)));
    }
    // Written again with every word quoted, the command parses to the same words.
    std::string again = "\"" + command->verb + "\" \"" + command->device + "\"";
    bool quotable = command->verb.find('"') == std::string::npos &&
                    command->device.find('"') == std::string::npos;
    for (const std::string& word : command->words) {
      again += " \"" + word + "\"";
      quotable = quotable && word.find('"') == std::string::npos;
    }
    if (quotable) {
      const auto reparsed = ParseMciCommand(again);
      PENNON_FUZZ_CHECK(reparsed && reparsed->verb == command->verb &&
                        reparsed->device == command->device && reparsed->words == command->words &&
                        reparsed->alias == command->alias);
    }
  }
  if (const auto size = AviFrameSize(data)) {
    PENNON_FUZZ_CHECK(size->first > 0 && size->second > 0);
  }
  (void)AviDuration(data);
}

}  // namespace pennon::fuzz
