// COM and the common controls set up at their first use.
#include "platform/win32/win32_on_demand.h"

#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <ole2.h>

namespace pennon {
namespace {

thread_local bool comStarted = false;

}  // namespace

void UseCom() {
  if (comStarted) return;
  comStarted = true;
  OleInitialize(nullptr);
}

void EndCom() {
  if (!comStarted) return;
  comStarted = false;
  OleUninitialize();
}

void UseCommonControls() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace pennon
