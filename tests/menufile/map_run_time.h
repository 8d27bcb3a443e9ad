// A run time for the menu-file tests: input files come from a map of path to bytes.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace pennon::test {

class MapRunTime : public RunTime {
 public:
  std::map<std::string, std::string> files;

  std::string CommandLineTail() override { return {}; }
  std::string ProgramFolder() override { return "D:\\menu"; }
  std::string DriveRoot() override { return "D:\\"; }
  std::vector<std::string> UserLanguages() override { return {}; }
  OperatingSystem System() override { return kBuiltForSystem; }
  MachineFacts Machine() override { return {}; }
  bool PathExists(const std::string& path) override { return files.contains(path); }
  bool ProgramOnSearchPath(const std::string&) override { return false; }
  std::optional<std::string> InstalledProduct(const std::string&) override { return {}; }
  bool FileExists(const std::string& path) override { return files.contains(path); }
  std::string ReadInputFile(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end()) throw RuntimeError::FileNotFound(path);
    return found->second;
  }
  void DoEvents() override {}
  [[noreturn]] void End() override { throw std::logic_error("End is not expected here"); }
  [[noreturn]] void Fail(const RuntimeError& error) override { throw error; }
};

}  // namespace pennon::test
