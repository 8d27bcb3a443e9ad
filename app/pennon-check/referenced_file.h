// The checks of a file that a menu names: on the medium, present, in its letter case, and fit for
// what the program does with it (a sound that plays, a program that runs).
#pragma once

#include <string>
#include <vector>

#include "diagnostic.h"
#include "disc_files.h"

namespace pennon {

enum class FileUse { Opened, Sound, Picture, Movie };

struct Finding {
  Severity severity = Severity::Warning;
  std::string message;
};

// `kind` names the file in messages ("file", "sound", ...), `name` is as the menu writes it and
// `path` as the program makes it.
std::vector<Finding> CheckNamedFile(DiscRunTime& disc, FileUse use, const std::string& kind,
                                    const std::string& name, const std::string& path);

// What a command does wrong: an address without a scheme, or the checks of the file it opens.
std::vector<Finding> CheckCommandTarget(DiscRunTime& disc, const std::string& command);

}  // namespace pennon
