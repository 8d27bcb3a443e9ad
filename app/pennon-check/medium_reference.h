// Where a path that the program makes lies: on the medium, off it, or an address. The lint and
// the dry run ask this one function about every file and command, so they never disagree.
#pragma once

#include <string>

#include "disc_files.h"

namespace pennon {

enum class Place { Nothing, Address, Medium, Outside };

struct Reference {
  Place place = Place::Nothing;
  std::string why;  // Outside: what takes the path off the medium and what to write instead
  FileLookup file;  // Medium: where it is, and whether it is there
};

// A path as the program hands it on (to the shell, the sound output, the picture loader): empty,
// an address, or a file that must lie below the medium's root. A file found is marked reached.
Reference Locate(DiscRunTime& disc, const std::string& path);

// A command as the program opens it: "path+" and "root+" resolved, then located.
Reference LocateCommand(DiscRunTime& disc, const std::string& command);

// A command the Linux desktop cannot open as an address because it lacks a scheme ("www.…").
bool IsAddressWithoutScheme(const std::string& command);

}  // namespace pennon
