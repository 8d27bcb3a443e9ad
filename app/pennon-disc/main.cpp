// pennon-disc: makes a starter medium, and writes the image of a medium to burn, with Pennon for
// Windows and for Linux on it.
#include <iostream>
#include <string>
#include <vector>

#include "disc_cli.h"
#ifdef PENNON_DISC_MEASURE_CAPTIONS
#include "qt_session.h"
#endif

int main(int argc, char** argv) {
  pennon::DiscEnvironment environment;
  environment.places = pennon::DefaultProgramPlaces();
#ifdef PENNON_DISC_MEASURE_CAPTIONS
  // The check measures captions with the windows' fonts, as pennon-check does.
  environment.check.measure = pennon::MeasureCaptionWithToolkit;
#endif
  const int status = pennon::RunDisc({argv + 1, argv + argc}, environment, std::cout, std::cerr);
#ifdef PENNON_DISC_MEASURE_CAPTIONS
  pennon::StopToolkit();
#endif
  return status;
}
