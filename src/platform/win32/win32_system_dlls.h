// The system DLLs that the program loads itself, where it first needs them, and the functions it
// calls in them. Each is loaded from the system folder only: a DLL that is not on Windows' list of
// known DLLs would otherwise be looked for first in the program's own folder, which on a
// downloaded image or a shared stick anyone may write to. Loading them at first use also keeps
// OLE, the shell and the multimedia libraries out of the way of the menu window's first paint.
// Every pointer is typed by the system's own declaration, so it carries the function's calling
// convention, and the code is the same for 32 and 64-bit Windows.
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <mmsystem.h>
#include <ole2.h>
#include <oleacc.h>
#include <olectl.h>
#include <shellapi.h>

namespace pennon {

struct Winmm {
  decltype(&::mciGetErrorStringW) mciGetErrorStringW;
  decltype(&::mciSendStringW) mciSendStringW;
  decltype(&::sndPlaySoundW) sndPlaySoundW;
};

struct Comctl32 {
  decltype(&::InitCommonControlsEx) InitCommonControlsEx;
};

struct Oleacc {
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
  decltype(&::LresultFromObject) LresultFromObject;
};

struct Ole32 {
  decltype(&::CoDisconnectObject) CoDisconnectObject;
  decltype(&::CreateStreamOnHGlobal) CreateStreamOnHGlobal;
  decltype(&::OleInitialize) OleInitialize;
  decltype(&::OleUninitialize) OleUninitialize;
};

struct Oleaut32 {
  decltype(&::OleLoadPicture) OleLoadPicture;
  decltype(&::SysAllocStringLen) SysAllocStringLen;
  decltype(&::VariantInit) VariantInit;
};

struct Shell32 {
  decltype(&::CommandLineToArgvW) CommandLineToArgvW;
  decltype(&::ShellExecuteW) ShellExecuteW;
};

// Each DLL's functions, the DLL loaded at the first call. A DLL that cannot be loaded is
// run-time error 48, a function missing from it 453.
const Winmm& WinmmCalls();
const Comctl32& Comctl32Calls();
const Oleacc& OleaccCalls();
const Ole32& Ole32Calls();
const Oleaut32& Oleaut32Calls();
const Shell32& Shell32Calls();

}  // namespace pennon
