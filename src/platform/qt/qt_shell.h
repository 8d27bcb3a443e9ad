// Opening files, programs and addresses on a Linux desktop, without a shell and without waiting.
#pragma once

#include "platform/path_mapper.h"
#include "platform/platform.h"
#include "platform/shell_address.h"

namespace pennon {

// An address (a scheme of two or more letters and a colon) and any existing file that the machine
// does not start itself go to the desktop's handler (xdg-open), as documents; an executable file
// that is a script naming its interpreter or an ELF program for this machine
// (platform/program_file.h) is started directly in the given working directory. A Windows
// installer therefore reaches the desktop, which offers Wine or says that nothing opens it,
// instead of failing unseen. Missing files and failed starts are ignored.
class QtShell : public Shell {
 public:
  explicit QtShell(const PathMapper& paths) : paths_(paths) {}

  void ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                 const std::string& parameters, const std::string& directory, int show) override;

 private:
  const PathMapper& paths_;
};

}  // namespace pennon
