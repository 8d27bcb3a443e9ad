// The menu disc of the long runs of the menu window (the Qt soak and pennon.exe's under Wine).
#pragma once

#include <filesystem>

namespace pennon::test {

inline constexpr int kSoakButtons = 12;
inline constexpr int kSoakReloadButton = 12;  // the others show a message

// Writes the menu disc of the run into the program's folder: twelve buttons with sounds, eleven
// showing a message, the last reloading the menu file; a background picture and sound.
void WriteSoakDisc(const std::filesystem::path& programFolder);

}  // namespace pennon::test
