#include "platform/qt/qt_screen_arrival.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace pennon {
namespace {

constexpr std::chrono::milliseconds kPoll{5};

}  // namespace

bool ShownWindowAwaitsScreen() {
  const QWindowList windows = QGuiApplication::topLevelWindows();
  return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) {
    return window->isVisible() && !window->isExposed();
  });
}

void WhenShownWindowsReachTheScreen(QObject* context, std::function<void()> start) {
  if (!ShownWindowAwaitsScreen()) {
    start();
    return;
  }
  auto* poll = new QTimer(context);
  QElapsedTimer since;
  since.start();
  poll->callOnTimeout([poll, since, start = std::move(start)] {
    if (ShownWindowAwaitsScreen() && since.elapsed() <= kScreenArrivalLimit.count()) return;
    poll->stop();
    // Queued: the paints the arrival asked for run first.
    QMetaObject::invokeMethod(
        poll,
        [poll, start] {
          poll->deleteLater();
          start();
        },
        Qt::QueuedConnection);
  });
  poll->start(kPoll);
}

void WhenWindowsAboutToShowReachTheScreen(QObject* context, std::function<void()> start) {
  QMetaObject::invokeMethod(
      context,
      [context, start = std::move(start)]() mutable {
        WhenShownWindowsReachTheScreen(context, std::move(start));
      },
      Qt::QueuedConnection);
}

void LetShownWindowsReachTheScreen() {
  if (!ShownWindowAwaitsScreen()) return;
  QEventLoop loop;
  WhenShownWindowsReachTheScreen(&loop, [&loop] { loop.quit(); });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace pennon
