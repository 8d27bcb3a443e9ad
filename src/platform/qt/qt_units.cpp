// Conversions between the program's units and Qt's.
#include "platform/qt/qt_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pennon {

double TwipsPerPixel() {
  constexpr double kTwipsPerInch = 1440.0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
  return kTwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}

double PixelsToTwips(int pixels) {
  return pixels * TwipsPerPixel();
}

QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace pennon
