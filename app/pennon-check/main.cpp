// pennon-check: checks a disc's menu files before it is burnt, lists what each button does and
// draws the windows as they will look.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "platform/qt/qt_run_time.h"
#include "render.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  pennon::CheckEnvironment environment;
  environment.mountPointOf = pennon::MountPointOf;
  environment.render = pennon::RenderPictures;
  return pennon::RunCheck(args, environment, std::cout, std::cerr);
}
