// Built-in pictures and picture files.
#include "platform/qt/qt_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <stdexcept>

#include "platform/runtime_error.h"

namespace pennon {
namespace {

constexpr int kIconSize = 32;
// Larger sides are taken for a damaged header rather than a picture anyone would show.
constexpr int kMaxPictureSide = 16384;
// Neither a file nor the picture decoded from it may take more memory than this; a larger
// file could not decode to a smaller picture anyway.
constexpr int kMaxPictureMiB = 128;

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

std::uint32_t Little(const QByteArray& bytes, qsizetype at, int length) {
  std::uint32_t value = 0;
  for (int i = length - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

// Qt's decoders show what they have of a file cut short (the rest grey or black) and some take
// impossible values; the checks below refuse such files, as the menu's author must see them.

// An uncompressed BMP must hold all its rows; a side beyond the limit is refused here already.
bool BmpComplete(const QByteArray& bytes) {
  if (bytes.size() < 26) return false;
  const std::int64_t pixels = Little(bytes, 10, 4);
  const std::uint32_t header = Little(bytes, 14, 4);
  std::int64_t width = 0, height = 0, bits = 0;
  bool uncompressed = true;
  if (header == 12) {  // the old OS/2 header: 16-bit sizes, never compressed
    width = Little(bytes, 18, 2);
    height = Little(bytes, 20, 2);
    bits = Little(bytes, 24, 2);
  } else if (header >= 40 && bytes.size() >= 34) {
    width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    height = static_cast<std::int32_t>(Little(bytes, 22, 4));  // below zero: rows top down
    bits = Little(bytes, 28, 2);
    const std::uint32_t compression = Little(bytes, 30, 4);
    uncompressed = compression == 0 || compression == 3 || compression == 6;  // or bit fields
  } else {
    return false;
  }
  const std::int64_t rows = height < 0 ? -height : height;
  if (width < 0 || width > kMaxPictureSide || rows > kMaxPictureSide) return false;
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  return pixels < bytes.size() && (!uncompressed || pixels + stride * rows <= bytes.size());
}

// The image's last scan must be followed by the end-of-image marker. Neither marker can occur
// inside coded data, where every FF byte is followed by 00.
bool JpegComplete(const QByteArray& bytes) {
  const qsizetype scan = bytes.lastIndexOf("\xFF\xDA");
  return scan >= 0 && bytes.indexOf("\xFF\xD9", scan) >= 0;
}

// The first image's data must end within the file, coded with at most 8 bits a pixel.
bool GifComplete(const QByteArray& bytes) {
  constexpr qsizetype kScreen = 13;  // signature, size, flags, background, aspect
  if (bytes.size() < kScreen) return false;
  auto colourTable = [&bytes](qsizetype flagsAt) -> qsizetype {
    const auto flags = static_cast<std::uint8_t>(bytes[flagsAt]);
    return (flags & 0x80) ? 3 << ((flags & 0x07) + 1) : 0;
  };
  // Skips a chain of sub-blocks; the position after its terminator, or -1 past the end.
  auto skipBlocks = [&bytes](qsizetype at) -> qsizetype {
    while (at < bytes.size()) {
      const auto length = static_cast<std::uint8_t>(bytes[at]);
      if (length == 0) return at + 1;
      at += 1 + length;
    }
    return -1;
  };
  qsizetype at = kScreen + colourTable(10);
  while (at >= 0 && at < bytes.size()) {
    const char block = bytes[at];
    if (block == 0x21 && at + 1 < bytes.size()) {  // extension: label, then sub-blocks
      at = skipBlocks(at + 2);
    } else if (block == 0x2C && at + 10 < bytes.size()) {  // image descriptor
      const qsizetype codeSizeAt = at + 10 + colourTable(at + 9);
      if (codeSizeAt >= bytes.size()) return false;
      const auto codeSize = static_cast<std::uint8_t>(bytes[codeSizeAt]);
      return codeSize >= 1 && codeSize <= 8 && skipBlocks(codeSizeAt + 1) >= 0;
    } else {
      return false;
    }
  }
  return false;
}

// Whether the file holds all that its own structure calls for; formats without a check here are
// left to their decoder.
bool Complete(const QByteArray& bytes) {
  if (bytes.startsWith("BM")) return BmpComplete(bytes);
  if (bytes.startsWith("\xFF\xD8\xFF")) return JpegComplete(bytes);
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return GifComplete(bytes);
  return true;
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
  QByteArray bytes = file.readAll();
  if (!Complete(bytes)) throw RuntimeError::InvalidPicture(corePath);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kMaxPictureMiB);
  const QSize size = reader.size();
  if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    throw RuntimeError::InvalidPicture(corePath);
  }
  QImage image = reader.read();
  if (image.isNull()) throw RuntimeError::InvalidPicture(corePath);
  return image;
}

}  // namespace pennon
