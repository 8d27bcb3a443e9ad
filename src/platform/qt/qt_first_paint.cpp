#include "platform/qt/qt_first_paint.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/start_report.h"

namespace pennon {
namespace {

// The process's start in milliseconds on the boot-time clock: field 22 of /proc/self/stat, in
// clock ticks. The fields after the command name (which may hold blanks) begin after its ')'.
double ProcessStartMilliseconds() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  // Field 3 (the state) is the first after the name; the start time is field 22.
  for (int index = 3; index <= 22 && fields >> field; ++index) {
  }
  return std::strtod(field.c_str(), nullptr) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double NowMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

class FirstPaintFilter final : public QObject {
 public:
  FirstPaintFilter(std::function<QWidget*()> window, std::function<void()> then)
      : QObject(qApp), window_(std::move(window)), then_(std::move(then)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QWidget* window = window_();
    auto* widget = static_cast<QWidget*>(watched);
    if (window == nullptr || (widget != window && !window->isAncestorOf(widget))) return false;
    qApp->removeEventFilter(this);
    // The paint under way draws the whole window (its labels and pictures, loading the fonts
    // they need) and hands the frame to the display; a zero timer runs once it is done, so the
    // figure covers the complete first frame of every program measured the same way.
    QTimer::singleShot(0, [then = std::move(then_)] {
      std::fputs(StartReportLine("first-paint-ms", MillisecondsSinceProcessStart()).c_str(),
                 stderr);
      std::fflush(stderr);
      if (then) then();
    });
    deleteLater();
    return false;
  }

 private:
  std::function<QWidget*()> window_;
  std::function<void()> then_;
};

}  // namespace

double MillisecondsSinceProcessStart() {
  if (const std::optional<double> seconds = LaunchedAtSeconds())
    return NowMilliseconds(CLOCK_REALTIME) - *seconds * 1000.0;
  return NowMilliseconds(CLOCK_BOOTTIME) - ProcessStartMilliseconds();
}

void ReportFirstPaint(std::function<QWidget*()> window, std::function<void()> then) {
  qApp->installEventFilter(new FirstPaintFilter(std::move(window), std::move(then)));
}

}  // namespace pennon
