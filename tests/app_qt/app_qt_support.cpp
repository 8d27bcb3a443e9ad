#include "app_qt_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace pennon::test {
namespace {

QtPlatform* appQt = nullptr;
std::filesystem::path discFolder;

}  // namespace

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void SetAppQt(QtPlatform& platform, const std::filesystem::path& disc) {
  appQt = &platform;
  discFolder = disc;
}

QtPlatform& AppQt() {
  if (appQt == nullptr) throw std::logic_error("the Qt platform is made by main");
  return *appQt;
}

const std::filesystem::path& DiscFolder() {
  return discFolder;
}

void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << content;
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << file;
}

std::string MenuText(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace pennon::test
