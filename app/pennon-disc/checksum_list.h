// The checksum list a medium carries at its root: every file's MD5 in md5sum's format, so that a
// copy of the medium (a mounted disc, a USB stick the files were copied to) can be verified
// without its image, by pennon-disc verify or by md5sum -c.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image_command.h"

namespace pennon {

inline constexpr const char* kChecksumList = ".pennon.md5";

// A file of the list: its name below the medium's root with '/' between folders, and its MD5.
struct ListedFile {
  std::string name;
  std::string md5;
  bool operator==(const ListedFile&) const = default;
};

// The regular files the plan puts on the medium, by name below the root ("lib/libQt6Core.so.6"),
// each with the file it is read from; a later mapping replaces an earlier one of the same name.
// Links stay links on the medium and are not listed.
std::map<std::string, std::filesystem::path> MediumFiles(const ImagePlan& plan);

// The list's text for the files, sorted by name: "MD5  NAME" lines. A name with a backslash or a
// line break is escaped as md5sum escapes it: the line begins with a backslash. Nothing, with
// the name of the file in `unreadable`, when a file cannot be read.
std::optional<std::string> ChecksumListText(
    const std::map<std::string, std::filesystem::path>& files, std::string& unreadable);

// The files of a list's text, in its order; lines that are no entry are skipped.
std::vector<ListedFile> ParseChecksumList(std::string_view text);

}  // namespace pennon
