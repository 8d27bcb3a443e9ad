#include "event_pump.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace pennon::test {
namespace {

// Handles events for `milliseconds`, sleeping while there are none.
void RunEventLoop(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= timeout.count()) return false;
    RunEventLoop(50);
  }
  return true;
}

void PumpFor(std::chrono::milliseconds duration) {
  RunEventLoop(static_cast<int>(duration.count()));
}

}  // namespace pennon::test
