// The native Windows backend: the platform the core receives on Windows, built with MinGW-w64.
//
// What it supports:
// - windows from design tables: labels painted by the window itself (windowless: transparent over
//   the background picture unless they have a back colour, top-aligned, word-wrapped, clipped,
//   with font, colour, underline and alignment), tool tips (common controls, made once the first
//   window is on screen), push buttons with Enter for the default and Esc for the cancel button,
//   the editable multi-line text box, rectangles, lines, built-in pictures (icon resources),
//   picture boxes with handles, timers (SetTimer), menu bars and pop-up menus (TrackPopupMenu),
//   the hand cursor;
// - twips in pixels at the DPI of the window's monitor (per-monitor aware, also after a move);
//   the outer size with the real frame, border styles, start positions, task-bar presence,
//   window states with Resize, modal windows in nested message loops, Unload from a handler;
// - background pictures (BMP, JPEG, GIF, ICO, WMF, EMF; not PNG, as on Windows) through
//   OleLoadPicture from a stream, checked first, drawn at their own size; errors 53 and 481;
// - MessageBoxW with the styles 0, 16, 36, 48, 64 and their answers;
// - the run time: the command-line tail from GetCommandLineW, the program's folder from
//   GetModuleFileNameW, the drive root as its first three characters, file input with the
//   core's paths as they are, DoEvents, End (flush, ExitProcess(0)) and the run-time error box;
// - ShellExecuteW, sndPlaySoundW (flag 8 loops without blocking; a sound asked for before the
//   first window is on screen waits for its first paint), mciSendStringW and
//   mciGetErrorStringW, with UTF-8 inside and UTF-16 at every call.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/win32/win32_calls.h"
#include "platform/win32/win32_run_time.h"
#include "platform/win32/win32_ui.h"

namespace pennon {

class Win32Platform {
 public:
  Win32Platform();
  // For tests: `programFolder` and `commandLine` stand in for the module's folder and the
  // process's command line.
  Win32Platform(std::string programFolder, std::wstring commandLine);
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform platform() { return Platform{ui_, runTime_, shell_, sound_, mci_}; }
  Win32Ui& ui() { return ui_; }
  // Runs the message loop until no window is loaded; the process's exit status.
  int Exec() { return ui_.Exec(); }

 private:
  // The DLL search limited to the system folder before any other member is made; COM, set up
  // where first needed (win32_on_demand.h), ended at the close.
  struct SystemStart {
    SystemStart();
    ~SystemStart();
  };

  SystemStart system_;
  Win32RunTime runTime_;
  Win32Ui ui_;
  Win32Shell shell_;
  Win32Sound sound_;
  Win32Mci mci_;
};

}  // namespace pennon
