#include "startup/program_folder.h"

namespace pennon {

std::string InProgramFolder(RunTime& runTime, const std::string& name) {
  std::string folder = runTime.ProgramFolder();
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder + name;
}

}  // namespace pennon
