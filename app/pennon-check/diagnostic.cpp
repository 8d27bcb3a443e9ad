/*
 * Turns findings into printable one-line texts and thrown run-time errors into values.
 */
#include "diagnostic.h"

namespace pennon {

std::string FormatDiagnostic(const Diagnostic& d) {
  std::string text = d.file;
  if (d.line > 0) text += ":" + std::to_string(d.line) + ":" + std::to_string(d.column);
  switch (d.severity) {
    case Severity::Error:
      text += ": error: ";
      break;
    case Severity::Warning:
      text += ": warning: ";
      break;
    case Severity::Note:
      text += ": note: ";
      break;
  }
  text += d.message;
  if (!d.key.empty()) text += " [" + d.key + "]";
  // Escaped last and as a whole, so the file name and key are covered too; the caller adds the
  // newline.
  return EscapeControls(text);
}

std::string EscapeControls(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      constexpr const char* kHex = "0123456789ABCDEF";
      // Byte 0x1B takes digits 1 and 11, giving \x1B.
      escaped += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::optional<RuntimeError> Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const RuntimeError& error) {
    // Other exception types pass through.
    return error;
  }
  return std::nullopt;
}

}  // namespace pennon
