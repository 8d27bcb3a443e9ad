// pennon-disc's command line: a starter medium, and the image of a medium to burn.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli.h"
#include "code_signing.h"
#include "program_files.h"

namespace pennon {

// What the commands need from outside: the checks' toolkit parts (the caption measure) and the
// places pennon.exe and the Linux bundle are looked for.
struct DiscEnvironment {
  CheckEnvironment check;
  ProgramPlaces places;
  std::string xorriso = "xorriso";    // the image writer, looked for on PATH
  std::string png2icns = "png2icns";  // makes the macOS icon, looked for on PATH
  SigningTools signing;               // sign the Windows programs and check the certificate
};

// Runs pennon-disc on its arguments (without the program's name). Returns the exit status:
// 0 done, 1 refused or failed, 2 bad usage. The check's findings and what was made go to
// `out`; what went wrong to `err`.
int RunDisc(const std::vector<std::string>& args, const DiscEnvironment& environment,
            std::ostream& out, std::ostream& err);

}  // namespace pennon
