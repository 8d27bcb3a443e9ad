#include "qt_session.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_units.h"

namespace pennon {
namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform's notes (it cannot raise a window, has no runtime folder) mean nothing
// to an author; failures still reach the terminal.
void DropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (qtDefaultHandler != nullptr) {
    qtDefaultHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

std::unique_ptr<QtPlatform> application;

}  // namespace

void StartToolkit(bool onScreen) {
  if (application) return;
  if (!onScreen) {
    // No display is needed, and none is used when there is one.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qtDefaultHandler = qInstallMessageHandler(DropQtNotes);
  }
  static int argc = 1;
  static char name[] = "pennon-check";
  static char* argv[] = {name, nullptr};
  // The application object as pennon sets it up (its substitutes for Windows' font faces
  // included); the windows and run times are made by each user.
  application = std::make_unique<QtPlatform>(argc, argv, std::string(), std::vector<std::string>());
}

void StopToolkit() {
  application.reset();
}

// A caption is measured twice: as Qt draws it, and with the font fully hinted, which rounds each
// letter's advance to whole pixels as Windows' DrawText does (the same face drew 252 pixels there
// against Qt's 246). It must fit both ways, since the medium runs on both.
CaptionExtent MeasureCaptionWithToolkit(const FontSpec& font, const std::string& caption,
                                        double width) {
  StartToolkit(false);
  QFont face(QString::fromStdString(font.name));
  face.setPointSizeF(font.size > 0 ? font.size : 1.0);
  face.setBold(font.bold);
  face.setUnderline(font.underline);
  const QRect room(0, 0, TwipsToPixels(width), 1 << 20);
  const QString text = QString::fromStdString(caption);
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const QRect asQt = QFontMetrics(face).boundingRect(room, kFlags, text);
  face.setHintingPreference(QFont::PreferFullHinting);
  const QRect asWindows = QFontMetrics(face).boundingRect(room, kFlags, text);
  return {PixelsToTwips(std::max(asQt.width(), asWindows.width())),
          PixelsToTwips(std::max(asQt.height(), asWindows.height()))};
}

}  // namespace pennon
