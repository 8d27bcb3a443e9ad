// Twips, pixels and colours on Windows: pixels at the DPI of the window's monitor.
#pragma once

#include <windows.h>

#include "platform/design.h"

namespace pennon {

// The DPI of the monitor a window is on (the system's DPI on Windows before 10, or without a
// window).
int DpiOf(HWND window);
int TwipsToPixels(double twips, int dpi);
double PixelsToTwips(int pixels, int dpi);
// The outer size of a window with this client size, at this DPI.
SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, bool menu, int dpi);

// Colours are already in the order of a COLORREF.
inline COLORREF ToColorRef(Colour colour) {
  return static_cast<COLORREF>(colour & 0xFFFFFF);
}

}  // namespace pennon
