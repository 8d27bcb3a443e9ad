#include "platform/dispatch.h"

namespace pennon {

void Dispatch(RunTime& runTime, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RuntimeError& error) {
    runTime.Fail(error);
  }
}

}  // namespace pennon
