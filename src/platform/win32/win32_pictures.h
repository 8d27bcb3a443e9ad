// Pictures: files decoded by OLE picture loading from a stream (BMP, JPEG, GIF, ICO, WMF, EMF), and
// the built-in pictures, which are icon resources.
#pragma once

#include <windows.h>

#include <string>

namespace pennon {

// A decoded picture as a bitmap at its own size in pixels.
class Picture {
 public:
  Picture() = default;
  Picture(HBITMAP bitmap, SIZE size) : bitmap_(bitmap), size_(size) {}
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;

  bool Empty() const { return bitmap_ == nullptr; }
  SIZE Size() const { return size_; }
  // Draws the picture with its top-left corner at (x, y), neither scaled nor tiled.
  void Draw(HDC dc, int x, int y) const;

 private:
  HBITMAP bitmap_ = nullptr;
  SIZE size_{0, 0};
};

// Reads a picture file (the path as the core made it), drawn over `background` where it is
// transparent. Raises error 53 for a missing file and 481 for one that is no picture, is not
// in a format that Windows decodes (BMP, JPEG, GIF, ICO, WMF, EMF), is cut short or claims a
// side beyond the limit (platform/picture_check.h).
Picture ReadPictureFile(const std::string& path, COLORREF background, int dpi);

// The icon of a built-in picture ("program-icon", "disc-icon", "movie") at `pixels` square;
// the process keeps it.
HICON BuiltInIcon(const std::string& name, int pixels);

}  // namespace pennon
