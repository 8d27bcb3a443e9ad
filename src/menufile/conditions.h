// The conditions a button can name on the machine it runs on ("needs="): the system and its
// version, the processor, files and folders, programs on the search path and installed products.
// Read here, shared by the program and pennon-check; answered by the run time (base/).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/operating_system.h"

namespace pennon {

enum class ConditionKind {
  System,   // "windows", "windows >= 10.0.19041", "linux", "linux debian >= 12"
  Arch,     // "arch x64 arm64": any of the processors named
  File,     // "file PATH": a file or folder, on the medium (path+, root+) or on the machine
  Program,  // "program NAME": found on the search path
  Product,  // "product NAME", "product NAME >= 1.2": installed (Windows' uninstall entries)
};

struct Condition {
  ConditionKind kind = ConditionKind::System;
  bool negated = false;  // "no file PATH", "no program NAME", "no product NAME"
  OperatingSystem system = OperatingSystem::Windows;  // System
  std::string subject;              // Linux's distribution ID, the path, program or product name
  std::string atLeast;              // the lowest version, empty for any
  std::vector<std::string> arches;  // Arch: "x86", "x64", "arm64"
};

// A condition that could not be read, with the text of the term and why.
struct ConditionError {
  std::string term;
  std::string why;
};

struct ConditionList {
  std::vector<Condition> conditions;
  std::vector<ConditionError> errors;
};

// Reads a needs= value: conditions separated by ";", each words separated by spaces, keywords in
// any letter case. A term that cannot be read is an error and holds no condition: the button then
// never shows, as the author cannot have meant it to show everywhere.
ConditionList ReadConditions(std::string_view value);

// The processor names a condition may use.
bool IsArchName(std::string_view name);

// Compares dotted versions part by part, numbers as numbers ("10.0.9" < "10.0.19041"), other
// parts as text; a missing part counts as 0.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace pennon
