// One finding of pennon-check, printed the way compilers print theirs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime_error.h"

namespace pennon {

enum class Severity { Warning, Error };

struct Diagnostic {
  std::string file;
  int line = 1;
  int column = 1;
  Severity severity = Severity::Warning;
  std::string message;
  std::string key;  // the key concerned, "=" included; empty when none
};

// "file:line:column: error: message [key]".
std::string FormatDiagnostic(const Diagnostic& diagnostic);

// Runs a step of the program (a read, a conversion) and returns the run-time error it raises:
// pennon would stop there, pennon-check reports it and goes on.
std::optional<RuntimeError> Attempt(const std::function<void()>& step);

}  // namespace pennon
