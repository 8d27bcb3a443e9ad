// Widgets that draw themselves.
#include "platform/qt/qt_drawn_widgets.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace pennon {

void PictureSurface::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PictureSurface::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}

ShapeWidget::ShapeWidget(QWidget* parent, int borderWidth, QColor border,
                         std::optional<QColor> fill)
    : QWidget(parent), borderWidth_(borderWidth), border_(border), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (fill_) painter.fillRect(rect(), *fill_);
  if (borderWidth_ <= 0) return;
  const int w = std::min({borderWidth_, width(), height()});
  const QRect r = rect();
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), border_);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border_);
  painter.fillRect(QRect(r.left(), r.top(), w, r.height()), border_);
  painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border_);
}

LineWidget::LineWidget(QWidget* parent, int width, QColor colour)
    : QWidget(parent), width_(std::max(width, 1)), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetLine(QLine line) {
  const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, width_, width_);
  setGeometry(box);
  line_ = line.translated(-box.topLeft());
  update();
}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QPen pen(colour_, width_, Qt::SolidLine, Qt::SquareCap);
  painter.setPen(pen);
  const double half = (width_ - 1) / 2.0;
  painter.drawLine(QLineF(line_).translated(half, half));
}

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
  if (width() < 3 || height() < 3) return;
  QPainter painter(this);
  const QRect box = rect().adjusted(1, 1, -2, -2);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(box);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawRect(box);
}

}  // namespace pennon
