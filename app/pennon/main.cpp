// pennon: the start-up menu on the Qt backend. PENNON_TRACE=1 writes the trace to stderr.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "platform/dispatch.h"
#include "platform/qt/qt_platform.h"
#include "platform/trace.h"
#include "startup/program.h"

int main(int argc, char** argv) {
  pennon::QtPlatform qt(argc, argv);
  const char* traceSetting = std::getenv("PENNON_TRACE");
  std::unique_ptr<pennon::TracingPlatform> trace;
  if (traceSetting && std::strcmp(traceSetting, "1") == 0) {
    trace = std::make_unique<pennon::TracingPlatform>(qt.platform(), std::cerr);
  }
  const pennon::Platform platform = trace ? trace->platform() : qt.platform();
  pennon::Program program(platform);
  pennon::Dispatch(platform.runTime, [&] { program.Main(); });
  return qt.Exec();
}
