// Widgets that draw themselves: a surface with a picture, a rectangle shape, a line and the
// keyboard focus mark.
#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QWidget>
#include <optional>

namespace pennon {

// A plain area that draws its picture from the top-left corner at the picture's own size, neither
// scaled nor tiled, over its background colour. The client area of a window, picture boxes and
// images are such surfaces.
class PictureSurface : public QWidget {
 public:
  explicit PictureSurface(QWidget* parent) : QWidget(parent) {}
  void SetPicture(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// A rectangle: its border drawn inside its box, filled when it has a fill colour.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(QWidget* parent, int borderWidth, QColor border, std::optional<QColor> fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int borderWidth_;
  QColor border_;
  std::optional<QColor> fill_;
};

// A straight line between two points of its parent; the widget covers the line's bounding box.
class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent, int width, QColor colour);
  void SetLine(QLine line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_;
  QColor colour_;
  QLine line_;  // in this widget's coordinates
};

// The keyboard focus mark over the focused control: a dotted rectangle a pixel inside its box,
// black dashes over a white line, so that it shows on dark and on light backgrounds alike. The
// pointer goes through it to what lies below.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pennon
