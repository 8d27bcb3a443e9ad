// Which pages of a folder's files this process holds in its memory map, written as the list a
// starter reads ahead before the next start (Linux only: read from /proc/self/maps and
// /proc/self/pagemap).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pennon {

// A run of bytes of one file, whole pages; `path` is relative to the folder asked about.
struct FileRange {
  std::string path;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  bool operator==(const FileRange&) const = default;
};

// The pages of the files under `folder` that are mapped into this process and present in its
// page tables (touched, or mapped beside a touched page by the kernel's fault-around), merged
// into runs and sorted by path and offset. Empty when the process's map cannot be read.
std::vector<FileRange> MappedFileRanges(const std::string& folder);

// The list's text: one "OFFSET LENGTH PATH" line per run, in bytes, decimal.
std::string PrefetchListText(const std::vector<FileRange>& ranges);

}  // namespace pennon
