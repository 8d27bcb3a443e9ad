/*
 * Lays out a menu tree in a temporary folder, runs the check on it inside the test's own process
 * and turns the output into text that does not depend on where the folder lies. A test builds a
 * Disc, hands it to Check and passes the captured output to Findings or Summary, which tell
 * diagnostics from the closing line by one shared pattern. The Disc must outlive the run, because
 * its destructor deletes the folder.
 */
#include "check_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace pennon {
namespace fs = std::filesystem;
namespace {

bool IsSummary(const std::string& line) {
  // Matches whole lines such as "1 error, 1 warning in 1 menu file"; the count of notes may be
  // missing.
  static const std::regex summary("[0-9]+ errors?, [0-9]+ warnings?(, [0-9]+ notes?)? in .*");
  return std::regex_match(line, summary);
}

}  // namespace

Disc::Disc(const std::map<std::string, std::string>& files) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    // Parameterised tests have slashes in their names, which would otherwise make nested folders.
    if (c == '/') c = '_';
  }
  root_ = fs::temp_directory_path() / ("pennon-check-" + name);
  // Clears what an interrupted run left behind. The name comes from the running test, so two discs
  // alive in one test share a folder.
  fs::remove_all(root_);
  fs::create_directories(root_);
  for (const auto& [path, text] : files) Write(path, text);
}

Disc::~Disc() {
  fs::remove_all(root_);
}

void Disc::Write(const std::string& path, const std::string& text) const {
  fs::create_directories((root_ / path).parent_path());
  std::ofstream(root_ / path, std::ios::binary) << text;
}

CaptionExtent MeasureByCharacters(const FontSpec& font, const std::string& caption, double) {
  // Ten characters at 8 points come to 10 * 8 * 8 = 640 twips wide and 8 * 20 = 160 high; the
  // width offered is ignored, as nothing wraps.
  return {static_cast<double>(caption.size()) * font.size * 8, font.size * 20};
}

Result Check(const Disc& disc, std::vector<std::string> args) {
  CheckEnvironment environment;
  environment.measure = MeasureByCharacters;
  for (std::string& a : args) {
    if (a.ends_with(".pmf")) a = disc / a;
  }
  // Goes in front, so that a --root among the test's own arguments comes later.
  args.insert(args.begin(), {"--root", disc.root()});
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCheck(args, environment, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Findings(const Disc& disc, const std::string& output) {
  std::vector<std::string> findings;
  std::istringstream lines(output);
  const std::string folder = disc.root();
  for (std::string line; std::getline(lines, line);) {
    if (IsSummary(line)) continue;
    for (std::size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at)) {
      line.replace(at, folder.size(), "$");
    }
    // A path at the start of a line loses its "$/"; one inside a message keeps it.
    if (line.starts_with("$/")) line.erase(0, 2);
    findings.push_back(line);
  }
  return findings;
}

std::string Summary(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (IsSummary(line)) return line;
  }
  return {};
}

std::string TestNameOf(const char* name) {
  std::string letters;
  for (const char* p = name; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) letters += *p;
  }
  return letters;
}

// A WAV file of a tenth of a second of 8-bit silence.
std::string Wav() {
  auto word = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // In unsigned 8-bit sound 0x80 is the middle, hence silence; 800 samples at 8000 a second last a
  // tenth of a second.
  const std::string samples(800, '\x80');
  return "RIFF" + word(36 + static_cast<std::uint32_t>(samples.size()), 4) + "WAVEfmt " +
         word(16, 4) + word(1, 2) + word(1, 2) + word(8000, 4) + word(8000, 4) + word(1, 2) +
         word(8, 2) + "data" + word(static_cast<std::uint32_t>(samples.size()), 4) + samples;
}

}  // namespace pennon
