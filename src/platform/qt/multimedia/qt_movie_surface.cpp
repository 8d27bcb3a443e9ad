#include "platform/qt/multimedia/qt_movie_surface.h"

#include <QEvent>
#include <QPainter>
#include <QVideoFrameFormat>
#include <utility>

namespace pennon {
namespace {

// The bytes X B G R (or A B G R) of a pixel, read as one little-endian word, as 0xAARRGGBB.
QImage FromXbgr(const QVideoFrame& frame, bool alpha) {
  QImage picture(frame.width(), frame.height(), QImage::Format_ARGB32);
  for (int y = 0; y < frame.height(); ++y) {
    const uchar* in = frame.bits(0) + static_cast<qsizetype>(y) * frame.bytesPerLine(0);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < frame.width(); ++x, in += 4) {
      out[x] = qRgba(in[3], in[2], in[1], alpha ? in[0] : 0xff);
    }
  }
  return picture;
}

// Frames in the pixel formats that uncompressed movies decode to are copied here; only the others
// go through Qt's converter, which sets up a graphics context on its first use.
QImage ToPicture(QVideoFrame frame) {
  const QVideoFrameFormat::PixelFormat pixels = frame.pixelFormat();
  const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(pixels);
  const bool xbgr =
      pixels == QVideoFrameFormat::Format_XBGR8888 || pixels == QVideoFrameFormat::Format_ABGR8888;
  if ((format == QImage::Format_Invalid && !xbgr) || !frame.map(QVideoFrame::ReadOnly)) {
    return frame.toImage();
  }
  QImage picture =
      xbgr ? FromXbgr(frame, pixels == QVideoFrameFormat::Format_ABGR8888)
           : QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), format)
                 .copy();
  frame.unmap();
  const bool upsideDown =
      frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop;
  return upsideDown ? picture.mirrored() : picture;
}

}  // namespace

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
  if (picture_.isNull() && frame_.isValid()) picture_ = ToPicture(frame_);
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace pennon
