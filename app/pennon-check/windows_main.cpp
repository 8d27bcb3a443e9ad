// pennon-check.exe: the checks and the dry run of pennon-check on Windows. Drawing the windows
// (--render) needs the Qt backend and is not part of this build.
#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "platform/win32/win32_text.h"

namespace {

// The arguments as UTF-8, whatever the console's code page.
std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(pennon::Utf8(words[i]));
  LocalFree(words);
  return args;
}

// The root of the medium that holds a folder: its drive ("D:/"); a folder without a drive
// letter is its own root.
std::string DriveOf(const std::string& folder) {
  if (folder.size() >= 2 && folder[1] == ':') return folder.substr(0, 2) + "/";
  return folder;
}

}  // namespace

int main() {
  pennon::CheckEnvironment environment;
  environment.mountPointOf = DriveOf;
  return pennon::RunCheck(Arguments(), environment, std::cout, std::cerr);
}
