#include "started_programs.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace pennon::test {

void WriteScript(const std::filesystem::path& file, const std::string& body) {
  WriteFile(file, "#!/bin/sh\n" + body);
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

std::string AwaitFileText(const std::filesystem::path& file, int timeoutMs) {
  std::error_code ec;
  const auto written = [&] {
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size > 0;
  };
  if (!QTest::qWaitFor(written, timeoutMs)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

StandInOpener::StandInOpener() {
  WriteScript(folder_.path() / "xdg-open", "printf '%s\\n' \"$@\" >> '" + Log().string() + "'\n");
  oldPath_ = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString(folder_.path().string()) + ":" + oldPath_);
}

StandInOpener::~StandInOpener() {
  qputenv("PATH", oldPath_);
}

std::string StandInOpener::AwaitCall() {
  std::string arguments = AwaitFileText(Log());
  std::filesystem::remove(Log());
  return arguments;
}

bool StandInOpener::Called() const {
  return std::filesystem::exists(Log());
}

// The lines written whole so far.
std::vector<std::string> StandInOpener::Lines() const {
  std::ifstream in(Log(), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line) && !in.eof();) lines.push_back(line);
  return lines;
}

void StandInOpener::AwaitLines(std::size_t count) const {
  EXPECT_TRUE(QTest::qWaitFor([&] { return Lines().size() >= count; }, 20000))
      << "the log has " << Lines().size() << " lines, not " << count;
}

std::vector<std::string> StandInOpener::AwaitLogThrough(const std::string& last) const {
  const auto holdsLast = [&] { return std::ranges::count(Lines(), last) > 0; };
  EXPECT_TRUE(QTest::qWaitFor(holdsLast, 20000)) << "no line " << last;
  return Lines();
}

}  // namespace pennon::test
