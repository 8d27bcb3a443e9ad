// pennon-disc: makes a starter medium, and writes the image of a medium to burn, with Pennon for
// Windows and for Linux on it.
#include <iostream>
#include <string>
#include <vector>

#include "disc_cli.h"
#include "qt_session.h"

int main(int argc, char** argv) {
  pennon::DiscEnvironment environment;
  // The check measures captions with the windows' fonts, as pennon-check does.
  environment.check.measure = pennon::MeasureCaptionWithToolkit;
  environment.places = pennon::DefaultProgramPlaces();
  const int status =
      pennon::RunDisc({argv + 1, argv + argc}, environment, std::cout, std::cerr);
  pennon::StopToolkit();
  return status;
}
