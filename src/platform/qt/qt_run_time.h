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

  PENNON_RUN_TIME_OVERRIDES

 private:
  std::vector<std::string> arguments_;
  const PathMapper& paths_;
  std::string programFolder_;
  PosixMachine machine_;
};

}  // namespace pennon
