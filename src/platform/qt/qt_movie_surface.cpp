#include "platform/qt/qt_movie_surface.h"

#include <QEvent>
#include <QPainter>
#include <QVideoFrameFormat>
#include <cstring>
#include <utility>

namespace pennon {

MovieSurface::MovieSurface(QWidget* box) : QWidget(box) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(box->rect());
  box->installEventFilter(this);
  raise();
  show();
}

void MovieSurface::SetFrame(QVideoFrame frame) {
  frame_ = std::move(frame);
  picture_ = QImage();
  update();
}

bool MovieSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return false;
}

void MovieSurface::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull() && frame_.isValid()) picture_ = frame_.toImage();
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void PrepareFrameConversion() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  QVideoFrame frame(QVideoFrameFormat(QSize(2, 2), QVideoFrameFormat::Format_XBGR8888));
  if (!frame.map(QVideoFrame::WriteOnly)) return;
  std::memset(frame.bits(0), 0, static_cast<std::size_t>(frame.mappedBytes(0)));
  frame.unmap();
  frame.toImage();
}

}  // namespace pennon
