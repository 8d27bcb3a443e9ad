// A file that processes started by a test append lines to, read while they write it: a test
// waits for the lines it expects one by one, then for a last line that it caused after all the
// others, and compares the whole log.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace pennon::testing {

class LineLog {
 public:
  explicit LineLog(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }

  // The lines written whole so far.
  std::vector<std::string> Lines() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line) && !in.eof();) lines.push_back(line);
    return lines;
  }

  // Waits until the log holds `count` lines, so that a line the test causes next comes after
  // them.
  void AwaitLines(std::size_t count) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Lines().size() >= count; }, kTimeoutMs))
        << "the log has " << Lines().size() << " lines, not " << count;
  }

  // The whole log once it holds `last`: the line of a call the test made after every other one
  // it looks for, so that what those calls started has had its turn to write.
  std::vector<std::string> AwaitThrough(const std::string& last) const {
    const auto holdsLast = [&] { return std::ranges::count(Lines(), last) > 0; };
    EXPECT_TRUE(QTest::qWaitFor(holdsLast, kTimeoutMs)) << "no line " << last;
    return Lines();
  }

 private:
  static constexpr int kTimeoutMs = 20000;
  std::filesystem::path file_;
};

}  // namespace pennon::testing
