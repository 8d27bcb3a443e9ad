// Conversions between the program's units (twips, 0x00BBGGRR colours) and Qt's (pixels, QColor).
#pragma once

#include <QColor>

#include "platform/design.h"

namespace pennon {

// Twips per pixel at the primary screen's logical resolution (15 at 96 dpi).
double TwipsPerPixel();

int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

QColor ToQColor(Colour colour);

}  // namespace pennon
