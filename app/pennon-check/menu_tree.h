// The whole menu tree from the files named on the command line, each file checked once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "caption_measure.h"
#include "diagnostic.h"
#include "platform/operating_system.h"

namespace pennon {

struct TreeOptions {
  // The host folder that is the root of the medium (and of the program's drive, where "root+"
  // commands start); empty: the folder of each tree's first file.
  std::string root;
  // --language: the tree a user with these languages gets, every file in its variant where
  // one exists. Unset: every file and each of its language variants, compared with it.
  std::optional<std::vector<std::string>> languages;
  // Measures captions with the window's fonts; empty: captions are not measured.
  MeasureCaption measure;
  // --system: the system whose commands and buttons the tree is checked, run and drawn for.
  OperatingSystem system = kBuiltForSystem;
};

struct TreeFile {
  std::string display;        // the name diagnostics carry
  std::string programFolder;  // host folder of the tree's first file
  std::string root;           // host folder of the drive root, ending in "/"
  std::string path;           // the file as the program names it
  int parent = -1;            // index of the file whose button switched to it first
  int viaButton = 0;
  bool opened = false;
  std::string encoding{};                // the encoding it was read in
  std::vector<std::string> languages{};  // the user's languages the dry run runs it with
  int variantOf = -1;                    // index of the file this is a language variant of
};

struct TreeReport {
  std::vector<TreeFile> files;
  std::vector<Diagnostic> diagnostics;       // file by file, in line order within each
  OperatingSystem system = kBuiltForSystem;  // the system the tree was checked for
};

// Checks each file and the files its buttons switch to, each once; then the window each of them
// loads, and the files on the medium that none of them reaches.
TreeReport CheckMenuTrees(const std::vector<std::string>& menuFiles, const TreeOptions& options);

}  // namespace pennon
