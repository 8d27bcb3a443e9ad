#include "platform/runtime_error.h"

namespace pennon {

RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

std::string RuntimeError::BoxText() const {
  return "Run-time error '" + std::to_string(number_) + "':\n\n" + description_;
}

RuntimeError RuntimeError::Overflow(const std::string& value) {
  return RuntimeError(kErrOverflow, "Overflow: \"" + value + "\"");
}

RuntimeError RuntimeError::TypeMismatch(const std::string& value) {
  return RuntimeError(kErrTypeMismatch, "Type mismatch: \"" + value + "\"");
}

RuntimeError RuntimeError::FileNotFound(const std::string& path) {
  return RuntimeError(kErrFileNotFound, "File not found: " + path);
}

RuntimeError RuntimeError::InputPastEnd(const std::string& path) {
  return RuntimeError(kErrInputPastEnd, "Input past end of file: " + path);
}

RuntimeError RuntimeError::InvalidPicture(const std::string& path) {
  return RuntimeError(kErrInvalidPicture, "Invalid picture: " + path);
}

RuntimeError RuntimeError::InvalidProperty(const std::string& what) {
  return RuntimeError(kErrInvalidProperty, "Invalid property value: " + what);
}

}  // namespace pennon
