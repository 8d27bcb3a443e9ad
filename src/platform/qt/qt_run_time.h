// The run time on Qt: command line, program folder, drive root, file input, events, ending.
#pragma once

#include <string>
#include <vector>

#include "platform/path_mapper.h"
#include "platform/platform.h"

namespace pennon {

class QtRunTime : public RunTime {
 public:
  // `arguments`: the program's arguments after its own name. `programFolder` stands in for the
  // executable's folder when it is not empty (tests place a disc anywhere).
  QtRunTime(std::vector<std::string> arguments, const PathMapper& paths,
            std::string programFolder = {});

  std::string CommandLineTail() override;
  std::string ProgramFolder() override;
  std::string DriveRoot() override;
  std::vector<std::string> UserLanguages() override;
  bool FileExists(const std::string& path) override;
  std::string ReadInputFile(const std::string& path) override;
  void DoEvents() override;
  [[noreturn]] void End() override;
  [[noreturn]] void Fail(const RuntimeError& error) override;

 private:
  std::vector<std::string> arguments_;
  const PathMapper& paths_;
  std::string programFolder_;
};

// The mount point of the file system that holds `folder`, with a trailing "/".
std::string MountPointOf(const std::string& folder);

}  // namespace pennon
