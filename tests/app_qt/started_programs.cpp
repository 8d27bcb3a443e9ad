#include "started_programs.h"

#include <QtTest/QTest>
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
    // The error_code overload reports a file that does not exist yet through `ec` instead of
    // throwing.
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
  WriteScript(folder_.path() / "xdg-open",
              "printf '%s\\n' \"$@\" >> '" + Log().file().string() + "'\n");
  oldPath_ = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString(folder_.path().string()) + ":" + oldPath_);
}

StandInOpener::~StandInOpener() {
  qputenv("PATH", oldPath_);
}

std::string StandInOpener::AwaitCall() const {
  std::string arguments = AwaitFileText(Log().file());
  std::filesystem::remove(Log().file());
  return arguments;
}

bool StandInOpener::Called() const {
  return std::filesystem::exists(Log().file());
}

}  // namespace pennon::test
