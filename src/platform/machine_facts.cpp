#include "platform/machine_facts.h"

#include <filesystem>

#ifndef _WIN32
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/host_file.h"
#endif

namespace pennon {
namespace {

std::string Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

MachineFacts FactsFromOsRelease(std::string_view text) {
  MachineFacts facts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.starts_with("ID=")) {
      facts.distribution = Unquoted(line.substr(3));
      for (char& c : facts.distribution) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
    } else if (line.starts_with("VERSION_ID=")) {
      facts.version = Unquoted(line.substr(11));
    }
  }
  return facts;
}

std::string ArchFromMachineName(std::string_view machine) {
  if (machine == "x86_64" || machine == "amd64") return "x64";
  if (machine == "aarch64" || machine == "arm64") return "arm64";
  if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686")
    return "x86";
  return std::string(machine);
}

std::string ExpandHomeAndVariables(
    std::string_view path,
    const std::function<std::optional<std::string>(const std::string&)>& variable) {
  std::string out;
  if (path == "~" || path.starts_with("~/")) {
    const std::optional<std::string> home = variable("HOME");
    out = home ? *home : "~";
    path.remove_prefix(1);
  }
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '$') {
      out += path[i];
      continue;
    }
    const bool braced = i + 1 < path.size() && path[i + 1] == '{';
    std::size_t start = i + (braced ? 2 : 1);
    std::size_t end = start;
    while (end < path.size() && IsNameCharacter(path[end])) ++end;
    const bool closed = !braced || (end < path.size() && path[end] == '}');
    const std::string name(path.substr(start, end - start));
    const std::optional<std::string> value =
        name.empty() || !closed ? std::nullopt : variable(name);
    if (!value) {
      out += path[i];
      continue;
    }
    out += *value;
    i = end - (braced ? 0 : 1);
  }
  return out;
}

#ifndef _WIN32
bool OnSearchPath(std::string_view name, std::string_view searchPath) {
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  while (true) {
    const std::size_t colon = std::min(searchPath.find(':'), searchPath.size());
    const std::string_view folder = searchPath.substr(0, colon);
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / name;
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) {
        return true;
      }
    }
    if (colon == searchPath.size()) return false;
    searchPath.remove_prefix(colon + 1);
  }
}

MachineFacts PosixMachine::Facts() {
  if (!facts_) {
    std::optional<std::string> release = ReadHostFile("/etc/os-release");
    if (!release) release = ReadHostFile("/usr/lib/os-release");
    facts_ = FactsFromOsRelease(release.value_or(""));
    utsname names{};
    if (uname(&names) == 0) facts_->arch = ArchFromMachineName(names.machine);
  }
  return *facts_;
}

bool PosixMachine::PathExists(const std::string& path,
                              const std::function<std::string(const std::string&)>& toHost) {
  if (path.empty()) return false;
  const std::string expanded =
      ExpandHomeAndVariables(path, [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      });
  std::error_code ec;
  return std::filesystem::exists(toHost(expanded), ec);
}

bool PosixMachine::ProgramOnSearchPath(const std::string& name) {
  const char* searchPath = std::getenv("PATH");
  return OnSearchPath(name, searchPath == nullptr ? "" : searchPath);
}
#endif

}  // namespace pennon
