// The one kind of error that ends the program with the run-time error box.
#pragma once

#include <stdexcept>
#include <string>

namespace pennon {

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

  static RuntimeError Overflow(const std::string& value);        // 6
  static RuntimeError TypeMismatch(const std::string& value);    // 13
  static RuntimeError FileNotFound(const std::string& path);     // 53
  static RuntimeError InputPastEnd(const std::string& path);     // 62
  static RuntimeError InvalidPicture(const std::string& path);   // 481
  static RuntimeError InvalidProperty(const std::string& what);  // 380

 private:
  int number_;
  std::string description_;
};

}  // namespace pennon
