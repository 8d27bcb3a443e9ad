// The machine a button's conditions ask about, on Windows: its version, its processor, files and
// folders, programs on the search path and installed products. Nothing is started.
#pragma once

#include <optional>
#include <string>

#include "platform/machine_facts.h"

namespace pennon {

// The version as the system gives it ("10.0.19041"; RtlGetVersion, which no compatibility mode
// changes) and the machine's processor (a 32-bit program on 64-bit Windows answers x64).
MachineFacts ThisWindowsMachine();
// Whether a file or folder exists, after %NAME% variables are expanded.
bool WindowsPathExists(const std::string& path);
// Whether NAME, or NAME with one of %PATHEXT%'s extensions, lies in a folder of %PATH%.
bool WindowsProgramOnSearchPath(const std::string& name);
// The DisplayVersion of the uninstall entry whose DisplayName is NAME (letter case aside), under
// HKLM and HKCU, in the 64 and 32-bit views; empty when it gives none.
std::optional<std::string> WindowsInstalledProduct(const std::string& name);

}  // namespace pennon
