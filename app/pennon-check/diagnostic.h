// One finding of pennon-check, printed the way compilers print theirs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime_error.h"

namespace pennon {

// A note is for the author's information; it never counts against the medium.
enum class Severity { Warning, Error, Note };

struct Diagnostic {
  std::string file;
  int line = 1;  // 0: the file as a whole (printed without line and column)
  int column = 1;
  Severity severity = Severity::Warning;
  std::string message;
  std::string key;  // the key concerned, "=" included; empty when none
};

// "file:line:column: error: message [key]", control characters escaped.
std::string FormatDiagnostic(const Diagnostic& diagnostic);

// The text with every byte below 0x20 and 0x7F written \xHH (\t, \r and \n as such), so that
// nothing read from a file reaches the terminal as a control character.
std::string EscapeControls(std::string_view text);

// Runs a step of the program (a read, a conversion) and returns the run-time error it raises:
// pennon would stop there, pennon-check reports it and goes on.
std::optional<RuntimeError> Attempt(const std::function<void()>& step);

}  // namespace pennon
