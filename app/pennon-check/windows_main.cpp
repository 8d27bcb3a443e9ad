// pennon-check.exe: the checks and the dry run of pennon-check on Windows. Drawing, showing and
// measuring with the windows' fonts (--render, --show, --preview, captions that do not fit) need
// the Qt backend and are not part of this build.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "platform/win32/win32_system_dlls.h"
#include "platform/win32/win32_text.h"

namespace {

// The arguments as UTF-8, whatever the console's code page.
std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* words = pennon::Shell32Calls().CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(pennon::Utf8(words[i]));
  LocalFree(words);
  return args;
}

}  // namespace

int main() {
  const pennon::CheckEnvironment environment;
  return pennon::RunCheck(Arguments(), environment, std::cout, std::cerr);
}
