// The run time on Windows: command line, program folder, drive root, file input, events, ending.
// Paths are the core's own Windows paths and are used as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace pennon {

class Win32Ui;

class Win32RunTime : public RunTime {
 public:
  // `programFolder` and `commandLine` stand in for the module's folder and the process's command
  // line when they are not empty (tests place a disc anywhere).
  Win32RunTime(Win32Ui& ui, std::string programFolder = {}, std::wstring commandLine = {});

  PENNON_RUN_TIME_OVERRIDES

 private:
  Win32Ui& ui_;
  std::string programFolder_;
  std::wstring commandLine_;
};

// The text after the program's name (quoted or not) and the blanks that follow it.
std::wstring CommandLineTailOf(std::wstring_view commandLine);
// The folder of a module's path: no trailing backslash except at a drive root ("D:\").
std::string FolderOf(std::string_view modulePath);

}  // namespace pennon
