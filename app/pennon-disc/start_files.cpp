/*
 * Lists fixed names first, then those in the bundle's prefetch list; when that list cannot be
 * opened, the fixed names alone remain.
 */
#include "start_files.h"

#include <fstream>
#include <set>
#include <sstream>

namespace pennon {

std::vector<std::string> StartFiles(const std::map<std::string, std::filesystem::path>& files,
                                    const std::filesystem::path& bundle) {
  std::vector<std::string> start;
  std::set<std::string> taken;
  const auto add = [&](const std::string& name) {
    // The set keeps a name's first place: pennon, fixed below, is not repeated if the list names
    // it too.
    if (files.contains(name) && taken.insert(name).second) start.push_back(name);
  };
  for (const char* name : {"autorun.inf", "pennon.exe", "pennon64.exe", "vudur.pmf", "autorun",
                           "autorun.sh", "pennon", "lib/pennon.prefetch"}) {
    add(name);
  }
  std::ifstream list(bundle / "lib/pennon.prefetch");
  for (std::string line; std::getline(list, line);) {
    std::istringstream fields(line);
    unsigned long long offset = 0, length = 0;
    std::string path;
    // getline takes the rest of the line, so "0 4096 lib/a b.so" gives "lib/a b.so" with its
    // blank.
    if (fields >> offset >> length >> std::ws && std::getline(fields, path)) add(path);
  }
  return start;
}

}  // namespace pennon
