// Where a medium begins on a POSIX system: what "root+" commands start from, as the drive root
// does on Windows. Shared by the Qt backend, which runs them, and pennon-check, which tells what
// they will open.
#pragma once

#include <string>

namespace pennon {

// The mount point of the file system that holds `folder`, with a trailing "/".
std::string MountPointOf(const std::string& folder);

// The root of the medium that holds `folder`, with a trailing "/": from the folder up to the
// mount point of its file system, the first folder that holds an autorun.inf (in any letter
// case), as the root of a medium made for Windows does; without one, the mount point. A disc
// tried from its author's folder or from an extracted image so finds its root+ files where its
// medium will have them, and a medium keeps its mount point.
std::string MediumRootOf(const std::string& folder);

}  // namespace pennon
