// What the tests of pennon-check share: a disc folder of the test's own, the check run on it as
// an author runs it, and its findings as the author reads them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli.h"

namespace pennon {

// A disc folder of its own for each test, holding the files it is given.
class Disc {
 public:
  explicit Disc(const std::map<std::string, std::string>& files);
  ~Disc();
  Disc(const Disc&) = delete;
  Disc& operator=(const Disc&) = delete;

  void Write(const std::string& path, const std::string& text) const;
  std::string operator/(const std::string& path) const { return (root_ / path).string(); }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

struct Result {
  int status;
  std::string out;
  std::string err;
};

// Captions measured in a made-up font whose characters are each 8 twips per point wide, on one
// line 20 twips per point high: the default captions fit their labels, long ones do not.
CaptionExtent MeasureByCharacters(const FontSpec& font, const std::string& caption, double width);

// pennon-check with --root the disc's folder and the arguments given; those ending in .pmf are
// taken from the disc's folder.
Result Check(const Disc& disc, std::vector<std::string> args);

// Each diagnostic as the author reads it, "file:line:column: severity: message [key]": the file
// named from the disc's folder, and that folder written $ where a message names it. The summary
// line is left out.
std::vector<std::string> Findings(const Disc& disc, const std::string& output);

// The summary line of an output, empty when there is none.
std::string Summary(const std::string& output);

// A case's name as a test's name: its letters and digits.
std::string TestNameOf(const char* name);

// A WAV file of a tenth of a second of 8-bit silence.
std::string Wav();

// A file the backends take for a BMP picture by its first bytes.
inline const std::string kBmp = std::string("BM") + std::string(60, '\0');

// Lines that leave a window with nothing to say about: no sounds, no button with its design-time
// caption, the exit button inside the client area. Menus end their lines with CR LF, as discs
// authored on Windows do.
// Inline, so that every test file's own tables made from them are made after them.
inline const std::string kQuiet = [] {
  std::string lines = "PlaySound=False\r\nExitButton1.caption=Exit\r\nExitButton1.top=5040\r\n";
  for (int b = 1; b <= 12; ++b) lines += "CommandButton" + std::to_string(b) + ".visible=False\r\n";
  return lines;
}();
// The exit command, then kQuiet.
inline const std::string kExit = "ExitButton1.command=Exit\r\n" + kQuiet;

}  // namespace pennon
