// The command that writes a medium's image: xorriso, started without a shell.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace pennon {

// A file or folder that goes onto the medium under a name of its own: for the program's files
// at the root, the name there ("autorun.inf").
struct RootFile {
  std::filesystem::path source;
  std::string name;
};

// What goes into the image, every path absolute.
struct ImagePlan {
  std::filesystem::path mediumFolder;  // the author's files, at the root
  std::filesystem::path linuxBundle;   // its entries go to the root
  // The Windows programs and the files made for this medium (autorun.inf, ...), mapped last.
  std::vector<RootFile> rootFiles;
  std::string volumeId;          // ISO 9660 volume id
  std::filesystem::path output;  // the image file, absent
  // The languages of the medium's menus: of Qt's translations in the bundle, only theirs go on.
  std::set<std::string> languages;
  // The files the start reads (StartFiles), by name below the root: first in the image, together
  // and in this order.
  std::vector<std::string> startFiles = {};
};

// The entries of the bundle that go to the root of the medium: all but its own autorun.inf
// (the medium gets one made for it) and the authors' guide, sorted by name.
std::vector<std::filesystem::path> BundleEntries(const std::filesystem::path& bundle);

// What goes where on the medium, in the order xorriso maps it (a later one replaces files of the
// same names): the medium's folder to the root, the bundle's entries (of its translations/, only
// the files of the plan's languages), then the plan's root files. Each name is absolute ("/lib").
std::vector<RootFile> MappedEntries(const ImagePlan& plan);

// xorriso's arguments, after its name, that write the plan's image: ISO 9660 level 3 with Rock
// Ridge (names, exec bits) and Joliet with long names, the MD5 of every file and of the session
// recorded. Each path is one argument; every path is absolute, so none begins with a dash, and
// nothing is read as a pattern. The entries are mapped as MappedEntries orders them; the start's
// files get the highest sort weights, falling in their order, so that they lie first and
// together.
std::vector<std::string> XorrisoArguments(const ImagePlan& plan);

// Starts `program` (looked for on PATH) with the arguments, no shell in between, standard input
// from /dev/null, and waits for it; its standard output and error are read into `output` where
// one is given, else go to ours. Its exit status; -1 when it could not be started, or 128 + the
// signal that ended it.
int RunProgram(const std::string& program, const std::vector<std::string>& args,
               std::string* output = nullptr);

}  // namespace pennon
