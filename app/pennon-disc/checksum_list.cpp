/*
 * Writes and reads checksum lists in the format of md5sum. An image plan is first flattened into a
 * sorted map from names on the medium to source files; the list text is made from that map, one
 * line per file. Reading goes the other way and skips lines that do not have the format.
 */
#include "checksum_list.h"

#include <system_error>

#include "md5.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

// Asks about the path itself without following links, so a symbolic link is not a regular file.
bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

// A raw line break in a name would split its line in the list, and the backslash must be doubled
// so that Unescaped can tell the two apart.
std::string Escaped(const std::string& name) {
  std::string escaped;
  for (const char c : name) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Unescaped(std::string_view name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A single backslash at the very end has nothing to escape and stays as it is.
    if (name[i] != '\\' || i + 1 == name.size()) {
      plain += name[i];
      continue;
    }
    const char next = name[++i];
    plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}

bool IsHex(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

}  // namespace

std::map<std::string, fs::path> MediumFiles(const ImagePlan& plan) {
  std::map<std::string, fs::path> files;
  std::error_code ec;
  for (const RootFile& entry : MappedEntries(plan)) {
    // Names in the list have no leading slash: files under "/docs" start with "docs/", those under
    // "/" with nothing.
    const std::string under = entry.name == "/" ? "" : entry.name.substr(1) + "/";
    if (IsRegularFile(entry.source)) {
      files[entry.name.substr(1)] = entry.source;
      continue;
    }
    if (!fs::is_directory(fs::symlink_status(entry.source, ec))) continue;
    for (auto it = fs::recursive_directory_iterator(entry.source, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (IsRegularFile(it->path())) {
        // If two entries yield the same name, the later one replaces the earlier.
        files[under + it->path().lexically_relative(entry.source).generic_string()] = it->path();
      }
    }
  }
  return files;
}

std::optional<std::string> ChecksumListText(const std::map<std::string, fs::path>& files,
                                            std::string& unreadable) {
  std::string text;
  for (const auto& [name, source] : files) {
    const std::optional<std::string> md5 = Md5OfFile(source);
    if (!md5) {
      // One unreadable file gives up the whole list, and the caller learns its name on the medium.
      unreadable = name;
      return std::nullopt;
    }
    const std::string escaped = Escaped(name);
    // A backslash before the checksum tells a reader that the name is escaped; ParseChecksumList
    // undoes the escaping only then.
    text += (escaped == name ? "" : "\\") + *md5 + "  " + escaped + "\n";
  }
  return text;
}

std::vector<ListedFile> ParseChecksumList(std::string_view text) {
  std::vector<ListedFile> files;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool escaped = line.starts_with('\\');
    if (escaped) line.remove_prefix(1);
    // md5sum writes two blanks, or a blank and '*' for a file read as binary.
    if (line.size() < 35 || !IsHex(line.substr(0, 32)) || line[32] != ' ' ||
        (line[33] != ' ' && line[33] != '*')) {
      continue;
    }
    const std::string_view name = line.substr(34);
    std::string md5(line.substr(0, 32));
    // Md5 digits are stored in lower case, whatever the list used.
    for (char& c : md5) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    files.push_back({escaped ? Unescaped(name) : std::string(name), md5});
  }
  return files;
}

}  // namespace pennon
