#include "verify_command.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "checksum_list.h"
#include "image_command.h"
#include "md5.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

// A text quoted as xorriso quotes names: runs in '...' and in "...", one after the other.
std::string Unquoted(std::string_view quoted) {
  std::string plain;
  char quote = 0;
  for (const char c : quoted) {
    if (quote == 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else if (c == quote) {
      quote = 0;
    } else {
      plain += c;
    }
  }
  return plain;
}

int Summary(std::size_t failed, std::size_t checked, std::ostream& out) {
  if (failed == 0) {
    out << "All " << checked << " files match\n";
    return 0;
  }
  out << failed << " of " << checked << " files differ, are missing or cannot be read\n";
  return 1;
}

int VerifyFolder(const fs::path& folder, std::ostream& out, std::ostream& err) {
  std::ifstream in(folder / kChecksumList, std::ios::binary);
  if (!in) {
    err << "pennon-disc: " << folder.string() << " has no " << kChecksumList
        << " (pennon-disc build writes it onto the medium); verify the image instead\n";
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::vector<ListedFile> listed = ParseChecksumList(text);
  std::size_t failed = 0;
  std::error_code ec;
  for (const ListedFile& file : listed) {
    const fs::path name(file.name);
    const fs::path path = folder / name;
    const char* problem = nullptr;
    // A list that was tampered with names nothing outside the medium.
    if (name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end()) {
      problem = "outside the medium";
    } else if (!fs::exists(fs::symlink_status(path, ec))) {
      problem = "missing";
    } else if (const std::optional<std::string> md5 = Md5OfFile(path); !md5) {
      problem = "cannot be read";
    } else if (*md5 != file.md5) {
      problem = "differs";
    }
    if (problem) {
      out << problem << ": /" << file.name << '\n';
      ++failed;
    }
  }
  return Summary(failed, listed.size(), out);
}

int VerifyImage(const fs::path& target, const std::string& xorriso, std::ostream& out,
                std::ostream& err) {
  std::error_code ec;
  // An image file is read as one; a device is left to xorriso, which drives an optical drive.
  const std::string device =
      fs::is_regular_file(target, ec) ? "stdio:" + target.string() : target.string();
  std::string report;
  // Every mismatch is reported and none stops the run; any makes the status non-zero. The tags
  // of the volume descriptors are not checked at loading: pennon-disc writes the Joliet label
  // there after xorriso. The session's MD5, from the sector after them, covers the directory
  // trees and every file.
  const std::vector<std::string> args = {
      "-no_rc", "-abort_on", "NEVER", "-return_with", "SORRY", "32", "-report_about", "SORRY",
      "-md5", "on:load_check_off", "-indev", device,
      // Each file against its MD5, then the session as a whole.
      "-check_md5_r", "SORRY", "/", "--", "-check_md5", "SORRY", "--", "-end"};
  const int status = RunProgram(xorriso, args, &report);
  if (status == -1) {
    err << "pennon-disc: cannot start " << xorriso << " (the Debian package xorriso)\n";
    return 1;
  }
  if (report.find("Not a single file with MD5 checksum") != std::string::npos) {
    err << "pennon-disc: " << target.string()
        << " records no checksums: it was not written by pennon-disc build, or its end cannot "
           "be read\n";
    return 1;
  }
  const std::vector<std::string> mismatched = MismatchedFiles(report);
  for (const std::string& name : mismatched) out << "differs: " << name << '\n';
  if (!mismatched.empty()) {
    out << mismatched.size() << " files differ from their recorded MD5\n";
    return 1;
  }
  if (report.find("MISMATCH WITH DATA OF LOADED SESSION") != std::string::npos) {
    out << "the image's directories differ from their recorded MD5\n";
    err << report;
    return 1;
  }
  if (status != 0) {
    out << "cannot be read: " << target.string() << '\n';
    err << report;
    return 1;
  }
  out << "All files and the session match their recorded MD5\n";
  return 0;
}

}  // namespace

std::vector<std::string> MismatchedFiles(std::string_view report) {
  static constexpr std::string_view kMismatch = "MD5 MISMATCH: ";
  std::vector<std::string> names;
  while (!report.empty()) {
    const std::size_t end = report.find('\n');
    const std::string_view line = report.substr(0, end);
    report.remove_prefix(end == report.npos ? report.size() : end + 1);
    if (line.starts_with(kMismatch)) names.push_back(Unquoted(line.substr(kMismatch.size())));
  }
  return names;
}

int VerifyMedium(const fs::path& target, const std::string& xorriso, std::ostream& out,
                 std::ostream& err) {
  std::error_code ec;
  if (!fs::exists(target, ec)) {
    err << "pennon-disc: no " << target.string() << " to verify\n";
    return 1;
  }
  if (fs::is_directory(target, ec)) return VerifyFolder(target, out, err);
  return VerifyImage(target, xorriso, out, err);
}

}  // namespace pennon
