// Loads the multimedia module the first time it is needed.
#pragma once

#include "platform/qt/qt_multimedia.h"

namespace pennon {

// The module, loaded at the first call; nullptr when it cannot be loaded, which is said once on
// the standard error stream (sounds are then silent and movies cannot be opened).
Multimedia* LoadedMultimedia();

}  // namespace pennon
