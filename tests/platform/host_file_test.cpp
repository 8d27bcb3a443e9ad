#include "platform/host_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace pennon {
namespace {

class HostFileTest : public testing::Test {
 protected:
  HostFileTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("pennon-host-file-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~HostFileTest() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(HostFileTest, RegularFilesAreReadWholeByteForByte) {
  std::string large(3 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
  for (const std::string& bytes : {std::string(), std::string("A=1\r\n\0\x1A\xFF", 8), large}) {
    EXPECT_EQ(ReadHostFile(Write("file", bytes)), std::optional(bytes)) << bytes.size();
  }
}

TEST_F(HostFileTest, WhatIsNoRegularFileIsNotRead) {
  for (const std::string& path :
       {(folder_ / "missing").string(), folder_.string(), std::string("/dev/zero")}) {
    EXPECT_EQ(ReadHostFile(path), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace pennon
