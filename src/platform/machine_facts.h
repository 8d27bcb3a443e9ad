// What a button's conditions ask of the machine: its system's version and its processor. The
// reading of the system's own files and names, shared by the POSIX backends and their tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pennon {

struct MachineFacts {
  std::string distribution;  // Linux: /etc/os-release's ID ("debian"); empty on Windows
  std::string version;       // Windows: "10.0.19041"; Linux: /etc/os-release's VERSION_ID
  std::string arch;  // the machine's processor: "x86", "x64", "arm64", or as the system names it
};

// ID and VERSION_ID of an os-release file's text, unquoted; the ID in lower case.
MachineFacts FactsFromOsRelease(std::string_view text);

// The processor name of uname's machine field ("x86_64" is "x64", "aarch64" is "arm64", "i686" is
// "x86"); other names as they are.
std::string ArchFromMachineName(std::string_view machine);

// A path with "~" at its start and "$NAME" or "${NAME}" anywhere replaced by their values from
// `variable` (a name without a value is left as written).
std::string ExpandHomeAndVariables(
    std::string_view path,
    const std::function<std::optional<std::string>(const std::string&)>& variable);

#ifndef _WIN32
// This machine's answers to a button's conditions, for the run times of the POSIX backends.
class PosixMachine {
 public:
  // /etc/os-release (else /usr/lib/os-release) and uname, read once: they do not change while
  // the program runs.
  MachineFacts Facts();
  // A file or folder at the host path that `toHost` makes of the path after ~ and the
  // environment's variables are expanded.
  static bool PathExists(const std::string& path,
                         const std::function<std::string(const std::string&)>& toHost);
  // An executable file of this name in a folder of $PATH.
  static bool ProgramOnSearchPath(const std::string& name);

 private:
  std::optional<MachineFacts> facts_;
};

// Whether an executable file of this name lies in a folder of the colon-separated search path.
// A name with a "/" is no program name and is never found.
bool OnSearchPath(std::string_view name, std::string_view searchPath);
#endif

}  // namespace pennon
