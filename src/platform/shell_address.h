// What the shell takes for an address rather than a file: shared by the backends that open
// addresses themselves and by pennon-check, which tells the author what a command opens.
#pragma once

#include <string>

namespace pennon {

// Whether `text` starts with an address scheme such as "http:" or "mailto:": two or more letters
// and a colon (one letter and a colon is a drive).
bool IsAddress(const std::string& text);

}  // namespace pennon
