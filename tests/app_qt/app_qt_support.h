// Shared by the menu window's tests: the process's Qt platform and disc folder, temporary
// folders, files and media written into them.
#pragma once

#include <filesystem>
#include <string>

namespace pennon {
class QtPlatform;
}

namespace pennon::test {

// A new, empty folder under the temporary folder, removed with its content at destruction.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The process's one Qt platform, whose program folder is DiscFolder(); set up by main.
void SetAppQt(QtPlatform& platform, const std::filesystem::path& disc);
QtPlatform& AppQt();
const std::filesystem::path& DiscFolder();

// Writes `content` to `file`, making its folder; fails the test when it cannot.
void WriteFile(const std::filesystem::path& file, const std::string& content);

// Lines joined with CR LF, as a menu file written on Windows.
std::string MenuText(std::initializer_list<std::string> lines);

}  // namespace pennon::test
