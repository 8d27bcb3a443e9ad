// The disc as the program sees it from pennon-check: its folder, the root of its medium and the
// lookup of the files the menu names, with the letter case they have on the disc.
#pragma once

#include <set>
#include <string>

#include "platform/fake/fake_platform.h"

namespace pennon {

enum class Presence { Found, OtherCase, Missing };

struct FileLookup {
  Presence presence = Presence::Missing;
  std::string hostPath;  // where it is (or would be) on this machine
};

// A run time whose program folder is the disc's folder on this machine and whose drive root is
// the root of the medium; relative names are taken from the program's folder, the current
// directory of a disc started by its autorun entry.
class DiscRunTime : public FakeRunTime {
 public:
  DiscRunTime(const std::string& programFolder, const std::string& root);
  std::string DriveRoot() override { return root_; }

  // Finds a path as the program makes it (backslashes, "X:\" for the medium's root).
  FileLookup Find(const std::string& path);

  // The files and folders of the medium that the menus reach, as canonical host paths.
  void MarkReached(const std::string& hostPath);
  const std::set<std::string>& reached() const { return reached_; }

 private:
  std::string root_;
  std::set<std::string> reached_;
};

// True when the bytes begin like a BMP, JPEG, GIF, PNG or icon file.
bool LooksLikePictureData(const std::string& bytes);

}  // namespace pennon
