// pennon-sim end to end: each folder under cases/ holds a disc (mapped as drive D:, the program in
// D:\menu), the command-line tail (`tail`), a script (`script`), the exact expected output
// (`expected`), its exact standard error (`stderr`; nothing if the file is absent) and exit status
// (`status`). The output format and the messages are a contract for authors and their tools.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(SimCases, EveryCaseGivesItsExpectedOutputAndStatus) {
  int cases = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(SIM_CASES)) {
    const fs::path dir = entry.path();
    const std::string name = dir.filename().string();
    const fs::path errors = fs::temp_directory_path() / ("pennon-sim-case-" + name + ".err");
    std::string tail = ReadFile(dir / "tail");
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
    const std::string command = std::string(PENNON_SIM) + " --folder 'D:\\menu' --drive " +
                                Quote("D:=" + (dir / "disc").string()) + " --cwd " +
                                Quote((dir / "disc" / "menu").string()) + " -- " +
                                (tail.empty() ? std::string() : Quote(tail)) + " < " +
                                Quote((dir / "script").string()) + " 2>" + Quote(errors.string());
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = WEXITSTATUS(pclose(pipe));
    EXPECT_EQ(out, ReadFile(dir / "expected")) << name;
    EXPECT_EQ(std::to_string(status) + "\n", ReadFile(dir / "status")) << name;
    EXPECT_EQ(ReadFile(errors), fs::exists(dir / "stderr") ? ReadFile(dir / "stderr") : "") << name;
    fs::remove(errors);
    ++cases;
  }
  EXPECT_GE(cases, 4);
}

}  // namespace
