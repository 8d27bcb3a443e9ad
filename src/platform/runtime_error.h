// The one kind of error that ends the program with the run-time error box.
#pragma once

#include <stdexcept>
#include <string>

namespace pennon {

// The numbers of the run-time errors the program raises.
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrInvalidProperty = 380;
inline constexpr int kErrInvalidPicture = 481;

// A run-time error: the number the run time gives it and a description that names the error and
// the file or value concerned. It is raised by the core or a backend and caught only by the
// dispatcher (dispatch.h), which shows the error box and ends the process with status 1.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description);

  int number() const { return number_; }
  const std::string& description() const { return description_; }
  // The text of the error box: the error's number and its description.
  std::string BoxText() const;

  static RuntimeError Overflow(const std::string& value);
  static RuntimeError TypeMismatch(const std::string& value);
  static RuntimeError FileNotFound(const std::string& path);
  static RuntimeError InputPastEnd(const std::string& path);
  static RuntimeError InvalidPicture(const std::string& path);
  static RuntimeError InvalidProperty(const std::string& what);

 private:
  int number_;
  std::string description_;
};

}  // namespace pennon
