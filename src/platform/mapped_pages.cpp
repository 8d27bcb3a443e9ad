#include "platform/mapped_pages.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

namespace pennon {
namespace {

// One line of /proc/self/maps: "START-END PERMS OFFSET DEV INODE PATH"; the path, which may hold
// blanks, is the rest of the line after the inode's padding.
struct Mapping {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  std::uint64_t offset = 0;
  std::string path;
};

bool ParseMapping(const std::string& line, Mapping& mapping) {
  int pathAt = 0;
  if (std::sscanf(line.c_str(), "%" SCNx64 "-%" SCNx64 " %*s %" SCNx64 " %*s %*u %n",
                  &mapping.start, &mapping.end, &mapping.offset, &pathAt) != 3 ||
      pathAt == 0) {
    return false;
  }
  mapping.path = line.substr(static_cast<std::size_t>(pathAt));
  return true;
}

}  // namespace

std::vector<FileRange> MappedFileRanges(const std::string& folder) {
  std::error_code error;
  const std::string root = std::filesystem::canonical(folder, error).string() + "/";
  std::ifstream maps("/proc/self/maps");
  std::FILE* pagemap = std::fopen("/proc/self/pagemap", "rb");
  if (error || !maps || pagemap == nullptr) {
    if (pagemap != nullptr) std::fclose(pagemap);
    return {};
  }
  const auto pageSize = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  // The file's page numbers present, per file: a file may be mapped several times (its code,
  // its read-only data, its relocated data).
  std::map<std::string, std::set<std::uint64_t>> pages;
  std::string line;
  std::vector<std::uint64_t> entries;
  while (std::getline(maps, line)) {
    Mapping mapping;
    if (!ParseMapping(line, mapping) || mapping.path.compare(0, root.size(), root) != 0) continue;
    const std::uint64_t count = (mapping.end - mapping.start) / pageSize;
    entries.assign(count, 0);
    // Each page's entry is 8 bytes at its page number; bit 63 says it is present.
    if (std::fseek(pagemap, static_cast<long>(mapping.start / pageSize * 8), SEEK_SET) != 0 ||
        std::fread(entries.data(), 8, count, pagemap) != count) {
      continue;
    }
    std::set<std::uint64_t>& filePages = pages[mapping.path.substr(root.size())];
    for (std::uint64_t i = 0; i < count; ++i)
      if (entries[i] >> 63) filePages.insert(mapping.offset / pageSize + i);
  }
  std::fclose(pagemap);
  std::vector<FileRange> ranges;
  for (const auto& [path, filePages] : pages) {
    for (const std::uint64_t page : filePages) {
      if (!ranges.empty() && ranges.back().path == path &&
          ranges.back().offset + ranges.back().length == page * pageSize) {
        ranges.back().length += pageSize;
      } else {
        ranges.push_back({path, page * pageSize, pageSize});
      }
    }
  }
  return ranges;
}

std::string PrefetchListText(const std::vector<FileRange>& ranges) {
  std::string text;
  for (const FileRange& range : ranges)
    text +=
        std::to_string(range.offset) + ' ' + std::to_string(range.length) + ' ' + range.path + '\n';
  return text;
}

}  // namespace pennon
