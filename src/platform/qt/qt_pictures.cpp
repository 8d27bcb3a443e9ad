// Built-in pictures and picture files.
#include "platform/qt/qt_pictures.h"

#include <sys/mman.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <stdexcept>

#include "platform/media/picture_check.h"
#include "platform/qt/qt_bmp.h"
#include "platform/runtime_error.h"

namespace pennon {
namespace {

constexpr int kIconSize = 32;

// A pennant flying from a pole: the program's icon.
void DrawProgramIcon(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 30), 2));
  p.drawLine(7, 3, 7, 30);
  QPainterPath flag;
  flag.moveTo(8, 4);
  flag.lineTo(29, 10);
  flag.lineTo(8, 17);
  flag.closeSubpath();
  p.setPen(QPen(QColor(140, 0, 0), 1));
  p.setBrush(QColor(220, 30, 30));
  p.drawPath(flag);
  p.setBrush(QColor(255, 210, 0));
  p.drawEllipse(QPointF(14, 10.5), 2.5, 2.5);
}

// A compact disc: silver ring with a shine and the centre hole.
void DrawDiscIcon(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 100), 1));
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
  p.setPen(QPen(QColor(120, 170, 255), 3));
  p.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 60 * 16);
  p.setPen(QPen(QColor(255, 170, 120), 3));
  p.drawArc(QRectF(6, 6, 20, 20), 210 * 16, 60 * 16);
  p.setPen(QPen(QColor(90, 90, 100), 1));
  p.setBrush(QColor(235, 235, 240));
  p.drawEllipse(QPointF(16, 16), 5, 5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 2, 2);
}

// A frame of film with its sprocket holes.
void DrawMovie(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(2, 4, 28, 24);
  p.setBrush(Qt::white);
  for (int y = 6; y < 27; y += 5) {
    p.drawRect(4, y, 2, 3);
    p.drawRect(26, y, 2, 3);
  }
  p.setBrush(QColor(100, 160, 230));
  p.drawRect(9, 8, 14, 16);
}

// Qt's name for the decoder of a format known by its signature; empty where Qt is left to
// recognise the file itself.
QByteArray DecoderName(PictureFormat format) {
  switch (format) {
    case PictureFormat::kBmp:
      return "bmp";
    case PictureFormat::kJpeg:
      return "jpeg";
    case PictureFormat::kGif:
      return "gif";
    case PictureFormat::kPng:
      return "png";
    case PictureFormat::kIcon:
    case PictureFormat::kMetafile:
    case PictureFormat::kOther:
      break;
  }
  return {};
}

}  // namespace

QImage BuiltInPicture(const std::string& name) {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  if (name == "program-icon") {
    DrawProgramIcon(painter);
  } else if (name == "disc-icon") {
    DrawDiscIcon(painter);
  } else if (name == "movie") {
    DrawMovie(painter);
  } else {
    throw std::logic_error("no built-in picture named " + name);
  }
  return image;
}

QImage ReadPictureFile(const std::string& hostPath, const std::string& corePath) {
  const QString path = QString::fromStdString(hostPath);
  const QFileInfo info(path);
  if (!info.exists()) throw RuntimeError::FileNotFound(corePath);
  QFile file(path);
  if (!info.isFile() || info.size() > qint64{kMaxPictureMiB} * 1024 * 1024 ||
      !file.open(QIODevice::ReadOnly)) {
    throw RuntimeError::InvalidPicture(corePath);
  }
  // Mapped rather than read, and the mapping made present in one step: a window's backdrop is
  // most of a megabyte, and a copy of it, or a mapping touched page by page, would cost a page
  // fault for each of its pages before the first paint. What cannot be mapped (an empty file) is
  // read.
  const qint64 length = file.size();
  uchar* mapped = length > 0 ? file.map(0, length) : nullptr;
  if (mapped != nullptr) ::madvise(mapped, static_cast<std::size_t>(length), MADV_POPULATE_READ);
  QByteArray bytes = mapped != nullptr
                         ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), length)
                         : file.readAll();
  const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // Qt's decoders show what they have of a file cut short and some take impossible values.
  if (!PictureComplete(content)) throw RuntimeError::InvalidPicture(corePath);
  if (std::optional<QImage> plain = DecodePlainBmp(content)) return *std::move(plain);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // Named, the decoder is found without loading every image format plugin to ask each whether the
  // file is its own: BMP and PNG need none, JPEG and GIF only their own.
  const QByteArray decoder = DecoderName(PictureFormatOf(content));
  QImageReader reader(&buffer, decoder);
  if (!decoder.isEmpty()) reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(static_cast<int>(kMaxPictureMiB));
  const QSize size = reader.size();
  if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    throw RuntimeError::InvalidPicture(corePath);
  }
  QImage image = reader.read();
  if (image.isNull()) throw RuntimeError::InvalidPicture(corePath);
  return image;
}

}  // namespace pennon
