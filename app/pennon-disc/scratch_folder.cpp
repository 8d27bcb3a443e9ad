/*
 * Makes a uniquely named folder with mkdtemp and deletes it with its contents on destruction;
 * failures raise nothing, so an empty path is the only sign of one.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace pennon {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "pennon-disc.XXXXXX").string();
  // mkdtemp makes the folder with mode 0700.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace pennon
