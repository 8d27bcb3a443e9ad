// `pennon-disc init`: a starter medium for an author to fill in.
#pragma once

#include <filesystem>
#include <ostream>

namespace pennon {

// Writes into `folder` (made when missing; refused when it holds anything) a menu file that uses
// the common keys and explains them in comments, its background and splash pictures, its sounds,
// a readme that the first button opens and a docs/ folder that the second one opens. False with
// a message on `err` when the folder is refused or a file cannot be written.
bool WriteStarterMedium(const std::filesystem::path& folder, std::ostream& err);

}  // namespace pennon
