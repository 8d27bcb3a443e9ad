// A private temporary folder: made readable by the current user alone, removed with its object.
#pragma once

#include <filesystem>

namespace pennon {

class ScratchFolder {
 public:
  // Makes a new folder in the system's temporary folder, readable and writable by the current
  // user only; its path is empty when it could not be made.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pennon
