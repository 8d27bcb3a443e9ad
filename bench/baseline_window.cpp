// The yardstick for pennon's start: a bare Qt Widgets window with the menu window's fourteen
// labels in the same fonts and places, shown and painted once. It writes "first-paint-ms N" (N
// the milliseconds from the process's start to the window's first paint) to stderr and exits.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdlib>

#include "platform/qt/qt_first_paint.h"

namespace {

void AddLabel(QWidget& window, const QString& text, const QRect& place, double points) {
  auto* label = new QLabel(text, &window);
  QFont font("Arial");
  font.setPointSizeF(points);
  label->setFont(font);
  label->setGeometry(place);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Baseline");
  window.resize(594, 371);
  AddLabel(window, "Halyard Atlas 2027", {0, 8, 593, 41}, 27.75);
  for (int n = 1; n <= 12; ++n) {
    const int row = n <= 6 ? n - 1 : n - 7;
    const int left = n <= 6 ? 24 : (n <= 9 ? 344 : 328);
    AddLabel(window, QString("Command Button #%1").arg(n), {left, 64 + 48 * row, 249, 33}, 20.25);
  }
  AddLabel(window, "Exit", {416, 336, 169, 33}, 20.25);
  AddLabel(window, "Copyright notice", {16, 348, 233, 17}, 8.25);
  pennon::ReportFirstPaint([&window] { return &window; }, [] { std::_Exit(0); });
  window.show();
  return QApplication::exec();
}
