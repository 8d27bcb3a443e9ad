// pennon-disc verify: a medium read back after burning or copying, each file compared with what
// was written.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pennon {

// The names that xorriso's -check_md5_r reports as differing from their recorded MD5
// ("MD5 MISMATCH: '/docs/a.txt'", the name quoted as a shell reads it), in its order.
std::vector<std::string> MismatchedFiles(std::string_view report);

// Verifies `target`: an image file or a device holding one, against the MD5s recorded in it
// (read by `xorriso`, started without a shell), or a folder (a mounted disc, a copied stick)
// against the checksum list at its root. Each file that differs, is missing or cannot be read is
// named on `out`. 0 when every file matches, else 1; why it could not be verified goes to `err`.
int VerifyMedium(const std::filesystem::path& target, const std::string& xorriso, std::ostream& out,
                 std::ostream& err);

}  // namespace pennon
