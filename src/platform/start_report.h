// Start-up measurements that every backend reports the same way: the launch moment a launcher
// hands over, the switches that ask for a report, and the report's line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pennon {

// The moment the launcher wrote into PENNON_LAUNCHED_AT just before it started the program, in
// seconds since the epoch with their fraction (as bash's EPOCHREALTIME gives them), read without
// the locale; nothing when it is not set or not a number.
std::optional<double> LaunchedAtSeconds();

// True when the environment variable is set to "1".
bool StartSwitchOn(const char* name);

// "KEY N\n", N the milliseconds with one decimal, written without the locale.
std::string StartReportLine(std::string_view key, double milliseconds);

}  // namespace pennon
