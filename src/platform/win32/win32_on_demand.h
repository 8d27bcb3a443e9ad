// The parts of the system that the program sets up where it first needs them rather than at its
// start: COM with OLE (ole32, oleaut32 and what they load) and the common controls (comctl32).
// A menu window that needs neither is painted before their DLLs load: the backend sets both up
// once the first window is on screen (`Win32Ui`), and each caller before its first use.
#pragma once

namespace pennon {

// OLE on the calling thread, the window thread, once until `EndCom`.
void UseCom();
// Undoes `UseCom` where it ran.
void EndCom();
// The common controls' classes, once.
void UseCommonControls();

}  // namespace pennon
