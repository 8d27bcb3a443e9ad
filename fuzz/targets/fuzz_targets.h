// The fuzz targets: each takes arbitrary bytes and aborts on a finding. The libFuzzer mains and
// the corpus replay tests call them through this table.
#pragma once

#include <string_view>
#include <vector>

namespace pennon::fuzz {

using FuzzEntry = void (*)(std::string_view data);

struct FuzzTarget {
  const char* name;  // also the name of its corpus folder
  FuzzEntry entry;
};

void FuzzMenuReader(std::string_view data);
void FuzzMenuLoad(std::string_view data);
void FuzzSplash(std::string_view data);
void FuzzAboutCD(std::string_view data);
void FuzzCommandPaths(std::string_view data);
void FuzzMciRect(std::string_view data);
void FuzzMciCommand(std::string_view data);
void FuzzTraceQuote(std::string_view data);

inline const std::vector<FuzzTarget>& FuzzTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"menu_reader", FuzzMenuReader},
      {"menu_load", FuzzMenuLoad},
      {"splash", FuzzSplash},
      {"about_cd", FuzzAboutCD},
      {"command_paths", FuzzCommandPaths},
      {"mci_rect", FuzzMciRect},
      {"mci_command", FuzzMciCommand},
      {"trace_quote", FuzzTraceQuote},
  };
  return targets;
}

}  // namespace pennon::fuzz
