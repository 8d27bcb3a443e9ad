// The area inside a picture box that a movie's frames are painted on.
#pragma once

#include <QImage>
#include <QWidget>

namespace pennon {

// A plain child widget that covers its picture box and follows its size. It paints the latest
// frame from the box's top-left corner at the movie's own size and lets the mouse through to the
// box. Being no native window, it shows in QWidget::grab() and takes no moves from the labels.
class MovieSurface final : public QWidget {
 public:
  explicit MovieSurface(QWidget* box);
  void SetFrame(QImage frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage frame_;
};

}  // namespace pennon
