/*
 * Keeps one frame and repaints it on request, while an event filter on the parent box drives the
 * resizing.
 */
#include "platform/qt/multimedia/qt_movie_surface.h"

#include <QEvent>
#include <QPainter>
#include <utility>

namespace pennon {

MovieSurface::MovieSurface(QWidget* box) : QWidget(box) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(box->rect());
  box->installEventFilter(this);
  raise();
  show();
}

void MovieSurface::SetFrame(QImage frame) {
  frame_ = std::move(frame);
  // Only schedules a paint; of several frames set before it runs, the last is drawn.
  update();
}

bool MovieSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  // False lets the box handle its resize too.
  return false;
}

void MovieSurface::paintEvent(QPaintEvent* /*event*/) {
  if (frame_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, frame_);
}

}  // namespace pennon
