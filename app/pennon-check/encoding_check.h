// What pennon-check says of the encoding a menu file was saved in.
#pragma once

#include <optional>
#include <string>

#include "diagnostic.h"
#include "menufile/text_decoding.h"

namespace pennon {

// A warning for a file that is not UTF-8: it reads right only where pennon decodes it the same
// way (UTF-16 everywhere from this version on; a code page only under that system code page or
// PENNON_CODEPAGE). Nothing for UTF-8, with or without its mark.
std::optional<Diagnostic> EncodingFinding(const ReadEncoding& how, const std::string& display);

}  // namespace pennon
