#include "platform/program_file.h"

#include <fstream>

namespace pennon {
namespace {

constexpr std::string_view kElfMagic =
    "\x7F"
    "ELF";
constexpr std::string_view kScriptMagic = "#!";
// e_ident's class (32 or 64-bit) and data (byte order) bytes, and the two bytes of e_machine.
constexpr std::size_t kElfClass = 4;
constexpr std::size_t kElfData = 5;
constexpr std::size_t kElfMachine = 18;

}  // namespace

bool IsProgramHead(std::string_view head) {
  return head.starts_with(kElfMagic) || head.starts_with(kScriptMagic);
}

bool StartsAsProgram(std::string_view head, std::string_view ownHead) {
  if (head.starts_with(kScriptMagic)) return true;
  if (!head.starts_with(kElfMagic) || head.size() < kProgramHeadBytes ||
      ownHead.size() < kProgramHeadBytes) {
    return false;
  }
  // The same byte order makes the processor fields comparable byte by byte.
  return head[kElfClass] == ownHead[kElfClass] && head[kElfData] == ownHead[kElfData] &&
         head.substr(kElfMachine, 2) == ownHead.substr(kElfMachine, 2);
}

std::string HostFileHead(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::string head(kProgramHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

}  // namespace pennon
