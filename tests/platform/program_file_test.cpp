#include "platform/program_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace pennon {
namespace {

// The first 20 bytes of an ELF file: its identification and type, then the processor field.
std::string ElfHead(char elfClass, char byteOrder, char machineLow, char machineHigh) {
  std::string head = std::string("\x7F") + "ELF";
  head += elfClass;
  head += byteOrder;
  head += std::string(10, '\0');
  head += "\x02";  // an executable
  head += '\0';
  head += machineLow;
  head += machineHigh;
  return head;
}

TEST(ProgramFile, OnlyScriptsAndProgramsOfThisMachineStart) {
  const std::string x64 = ElfHead(2, 1, 0x3E, 0);
  const struct {
    const char* what;
    std::string head;
    bool program;  // a Linux program of some machine
    bool starts;   // started here, on an x86-64 machine
  } cases[] = {
      {"x86-64 ELF", x64, true, true},
      {"arm64 ELF", ElfHead(2, 1, static_cast<char>(0xB7), 0), true, false},
      {"32-bit i386 ELF", ElfHead(1, 1, 3, 0), true, false},
      {"big-endian ELF with the same bytes", ElfHead(2, 2, 0x3E, 0), true, false},
      {"ELF cut short", x64.substr(0, 10), true, false},
      {"shell script", "#!/bin/sh\necho hello\n", true, true},
      {"script with a blank", "#! /usr/bin/env python3\n", true, true},
      {"Windows installer", std::string("MZ\x90\x00\x03\x00\x00\x00", 8), false, false},
      {"PDF document", "%PDF-1.7\n", false, false},
      {"text", "Read me first.\n", false, false},
      {"empty file", "", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsProgramHead(c.head), c.program) << c.what;
    EXPECT_EQ(StartsAsProgram(c.head, x64), c.starts) << c.what;
  }
  // Without the running program's own head, no ELF file is known to fit.
  EXPECT_FALSE(StartsAsProgram(x64, ""));
}

TEST(ProgramFile, TheHeadIsTheFileFirstBytes) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pennon-program-file-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string longer = ElfHead(2, 1, 0x3E, 0) + "and the rest of the program";
  std::ofstream((folder / "program").string(), std::ios::binary) << longer;
  std::ofstream((folder / "short").string(), std::ios::binary) << "#!";
  EXPECT_EQ(HostFileHead((folder / "program").string()), longer.substr(0, kProgramHeadBytes));
  EXPECT_EQ(HostFileHead((folder / "short").string()), "#!");
  EXPECT_EQ(HostFileHead((folder / "missing").string()), "");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pennon
