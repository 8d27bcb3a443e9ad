#include "platform/shell_address.h"

#include <cctype>

namespace pennon {

bool IsAddress(const std::string& text) {
  std::size_t letters = 0;
  while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters]))) {
    ++letters;
  }
  return letters >= 2 && letters < text.size() && text[letters] == ':';
}

}  // namespace pennon
