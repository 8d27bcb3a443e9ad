// COM and the common controls set up at their first use.
#include "platform/win32/win32_on_demand.h"

#include "platform/win32/win32_system_dlls.h"

namespace pennon {
namespace {

thread_local bool comStarted = false;

}  // namespace

void UseCom() {
  if (comStarted) return;
  comStarted = true;
  Ole32Calls().OleInitialize(nullptr);
}

void EndCom() {
  if (!comStarted) return;
  comStarted = false;
  Ole32Calls().OleUninitialize();
}

void UseCommonControls() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  Comctl32Calls().InitCommonControlsEx(&controls);
}

}  // namespace pennon
