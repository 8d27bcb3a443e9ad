#include "platform/start_report.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace pennon {

std::optional<double> LaunchedAtSeconds() {
  const char* launched = std::getenv("PENNON_LAUNCHED_AT");
  if (launched == nullptr) return std::nullopt;
  const char* end = launched + std::strlen(launched);
  double seconds = 0;
  const auto [stop, error] = std::from_chars(launched, end, seconds);
  if (error != std::errc() || stop != end || stop == launched) return std::nullopt;
  return seconds;
}

bool StartSwitchOn(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

std::string StartReportLine(std::string_view key, double milliseconds) {
  char number[32];
  const auto written =
      std::to_chars(number, number + sizeof number, milliseconds, std::chars_format::fixed, 1);
  std::string line(key);
  line += ' ';
  line.append(number, written.ptr);
  line += '\n';
  return line;
}

}  // namespace pennon
