#include "test_platform.h"

#include <stdexcept>

namespace pennon::test {
namespace {

QtPlatform* platform = nullptr;
std::filesystem::path folder;

}  // namespace

void SetTestPlatform(QtPlatform& p, const std::filesystem::path& programFolder) {
  platform = &p;
  folder = programFolder;
}

QtPlatform& TestPlatform() {
  if (platform == nullptr) throw std::logic_error("the Qt platform is made by main");
  return *platform;
}

const std::filesystem::path& ProgramFolder() {
  return folder;
}

}  // namespace pennon::test
