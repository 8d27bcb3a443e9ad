#include "encoding_check.h"

namespace pennon {

std::optional<Diagnostic> EncodingFinding(const ReadEncoding& how, const std::string& display) {
  if (how.encoding == TextEncoding::Utf8) return std::nullopt;
  std::string message = "the file is read as " + EncodingName(how) + ", not UTF-8: ";
  if (how.encoding == TextEncoding::CodePage) {
    message += "pennon reads it so only on systems whose code page is " +
               std::to_string(how.codePage) +
               " (or with PENNON_CODEPAGE=" + std::to_string(how.codePage) +
               "); save it as UTF-8 to read the same everywhere";
  } else {
    message += "older versions of pennon and many tools read it wrongly; save it as UTF-8";
  }
  return Diagnostic{display, 1, 1, Severity::Warning, message, {}};
}

}  // namespace pennon
