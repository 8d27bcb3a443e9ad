#include "diagnostic.h"

namespace pennon {

std::string FormatDiagnostic(const Diagnostic& d) {
  std::string text = d.file + ":" + std::to_string(d.line) + ":" + std::to_string(d.column) +
                     (d.severity == Severity::Error ? ": error: " : ": warning: ") + d.message;
  if (!d.key.empty()) text += " [" + d.key + "]";
  return text;
}

std::optional<RuntimeError> Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const RuntimeError& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace pennon
