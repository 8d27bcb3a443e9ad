#include "medium_layout.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <system_error>

#include "checker_text.h"
#include "menu_file_check.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

// The Unicode code points of a UTF-8 name; a byte that is no UTF-8 stands for itself.
std::u32string CodePoints(const std::string& name) {
  std::u32string points;
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    std::size_t taken = 1;
    while (taken < length && i + taken < name.size() &&
           (static_cast<unsigned char>(name[i + taken]) & 0xC0) == 0x80) {
      point = (point << 6) | (static_cast<unsigned char>(name[i + taken]) & 0x3F);
      ++taken;
    }
    points += taken == length ? point : lead;
    i += taken == length ? length : 1;
  }
  return points;
}

// The name in UTF-16 units, as Joliet stores it.
std::size_t Utf16Length(const std::u32string& points) {
  return std::accumulate(points.begin(), points.end(), std::size_t{0},
                         [](std::size_t n, char32_t c) { return n + (c > 0xFFFF ? 2 : 1); });
}

// The name with the capitals of the Latin, Greek and Cyrillic alphabets lowered, as Windows and
// FAT compare names.
std::u32string Folded(std::u32string points) {
  for (char32_t& c : points) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
      c += 0x20;
    } else if (c >= 0x400 && c <= 0x40F) {
      c += 0x50;
    } else if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
               c != 0x17F) {
      // Latin Extended-A pairs capitals and small letters side by side; its middle run
      // (0x139-0x148, 0x179-0x17E) has the capital on the odd place.
      const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
      if ((c % 2 == 1) == oddCapital) c += 1;
    }
  }
  return points;
}

class Walk {
 public:
  // Checks the entries of `folder`, which lie `depth` levels below the root.
  void Folder(const fs::path& folder, std::size_t depth) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
      entries.push_back(e.path());
    }
    std::sort(entries.begin(), entries.end());
    std::map<std::u32string, std::string> seen;
    for (const fs::path& entry : entries) {
      const std::string name = entry.filename().string();
      const std::u32string points = CodePoints(name);
      if (Utf16Length(points) > kJolietNameLimit) {
        Add(entry, Severity::Error,
            "the name has " + std::to_string(Utf16Length(points)) +
                " characters: the image's Joliet tree, which Windows reads, cuts names at " +
                std::to_string(kJolietNameLimit));
      }
      const auto [other, added] = seen.emplace(Folded(points), name);
      if (!added) {
        Add(entry, Severity::Error,
            "differs from " + other->second +
                " only in letter case: Windows and FAT sticks keep only one of them");
      }
      const bool isFolder = fs::is_directory(fs::symlink_status(entry, ec));
      if (depth == 2 && !isFolder && AsciiLower(name) == "autorun.inf") {
        Add(entry, Severity::Error,
            "autorun.inf is read at the medium's root only: is " + folder.filename().string() +
                "/ the medium's root?");
      }
      if (!isFolder) continue;
      if (depth == kIsoFolderDepth + 1) {
        Add(entry, Severity::Warning,
            "the folder lies " + std::to_string(depth) +
                " levels below the root: plain ISO 9660 holds " + std::to_string(kIsoFolderDepth) +
                ", and its readers see it moved (Joliet and Rock Ridge have it in place)");
      }
      Folder(entry, depth + 1);
    }
  }

  std::vector<Diagnostic> findings;

 private:
  void Add(const fs::path& path, Severity severity, const std::string& message) {
    findings.push_back({ShownPath(path.string()), 0, 0, severity, message, ""});
  }
};

}  // namespace

std::vector<Diagnostic> MediumLayoutFindings(const std::string& root) {
  Walk walk;
  walk.Folder(root, 1);
  return walk.findings;
}

}  // namespace pennon
