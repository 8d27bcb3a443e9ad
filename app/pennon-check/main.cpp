// pennon-check: checks a disc's menu files before it is burnt, lists what each button does, draws
// the windows as they will look and shows the menu window while the author edits it.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "qt_session.h"
#include "render.h"
#include "show_window.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  pennon::CheckEnvironment environment;
  environment.render = pennon::RenderPictures;
  environment.measure = pennon::MeasureCaptionWithToolkit;
  environment.show = pennon::ShowMenuWindow;
  environment.preview = pennon::PreviewMenuWindow;
  const int status = pennon::RunCheck(args, environment, std::cout, std::cerr);
  pennon::StopToolkit();
  return status;
}
