#include "qt_encoded.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

#include "hostile_bytes.h"

namespace pennon::test {

std::string QtEncoded(const char* format, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const media::Rgb c = Gradient(x, y, width, height);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) throw std::runtime_error(std::string("no ") + format);
  return bytes.toStdString();
}

}  // namespace pennon::test
