// Picture files through OleLoadPicture, built-in pictures from the resources.
#include "platform/win32/win32_pictures.h"

#include <ocidl.h>
#include <olectl.h>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/media/picture_check.h"
#include "platform/runtime_error.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_on_demand.h"
#include "platform/win32/win32_resources.h"
#include "platform/win32/win32_system_dlls.h"
#include "platform/win32/win32_text.h"

namespace pennon {
namespace {

// OLE measures pictures in hundredths of a millimetre, and an inch is 25.4 mm.
constexpr double kHimetricPerInch = 2540.0;

// The file's bytes; error 53 when there is no such file (or a folder), 481 when it is larger than
// any picture.
std::string ReadBytes(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxPictureMiB * 1024 * 1024);
  if (bytes) return std::move(*bytes);
  // ReadWholeFile's empty result carries no reason, so the attributes choose the error: any
  // existing file that it did not return counts as an invalid picture.
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    throw RuntimeError::FileNotFound(path);
  }
  throw RuntimeError::InvalidPicture(path);
}

// What OLE decodes on Windows. Wine's OLE decodes PNG files too, which Windows refuses: they are
// refused here, so that a menu tried under Wine fails as it would on Windows.
bool DecodedOnWindows(PictureFormat format) {
  return format != PictureFormat::kPng && format != PictureFormat::kOther;
}

// The bytes decoded by OLE; nullptr when they are no picture.
IPicture* Decode(const std::string& bytes) {
  if (bytes.empty()) return nullptr;
  UseCom();
  // CreateStreamOnHGlobal needs movable memory, which has to be locked to get a pointer for the
  // copy.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) return nullptr;
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  // TRUE hands the memory to the stream, which frees it at its last release. Only when no stream
  // was made must it be freed here.
  if (FAILED(Ole32Calls().CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return nullptr;
  }
  IPicture* picture = nullptr;
  const HRESULT result =
      Oleaut32Calls().OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                     reinterpret_cast<void**>(&picture));
  stream->Release();
  // The caller owns the returned picture and must release it.
  return SUCCEEDED(result) ? picture : nullptr;
}

int ResourceOf(const std::string& name) {
  if (name == "program-icon") return PENNON_ICON_PROGRAM;
  if (name == "disc-icon") return PENNON_ICON_DISC;
  if (name == "movie") return PENNON_ICON_MOVIE;
  // An unknown name is a mistake in the program or its design tables, not in a user's file, hence
  // logic_error and not a RuntimeError.
  throw std::logic_error("no built-in picture named " + name);
}

}  // namespace

Picture::~Picture() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

// Taking the handle and leaving null behind keeps one owner per bitmap, so the other's destructor
// deletes nothing.
Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), size_(other.size_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  // Without this test, assigning a picture to itself would delete the bitmap it is meant to keep.
  if (this != &other) {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    size_ = other.size_;
  }
  return *this;
}

void Picture::Draw(HDC dc, int x, int y) const {
  if (bitmap_ == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap_);
  BitBlt(dc, x, y, size_.cx, size_.cy, source, 0, 0, SRCCOPY);
  // The bitmap is taken out of the context again, since GDI lets it be selected into only one at a
  // time and won't delete it while selected.
  SelectObject(source, old);
  DeleteDC(source);
}

Picture ReadPictureFile(const std::string& path, COLORREF background, int dpi) {
  const std::string bytes = ReadBytes(path);
  // Format and completeness are checked on the raw bytes, before OLE gets to decode them.
  if (!DecodedOnWindows(PictureFormatOf(bytes)) || !PictureComplete(bytes)) {
    throw RuntimeError::InvalidPicture(path);
  }
  IPicture* picture = Decode(bytes);
  if (picture == nullptr) throw RuntimeError::InvalidPicture(path);
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  // A width of 5080 at 144 DPI gives 5080 * 144 / 2540 = 288 pixels, at 96 DPI 192.
  const SIZE size{static_cast<LONG>(std::lround(width * dpi / kHimetricPerInch)),
                  static_cast<LONG>(std::lround(height * dpi / kHimetricPerInch))};
  // Zero covers both a failed size query and a picture that rounds to nothing. The check comes
  // before the bitmap is made, so a huge claimed size allocates none.
  if (size.cx <= 0 || size.cy <= 0 || size.cx > kMaxPictureSide || size.cy > kMaxPictureSide) {
    picture->Release();
    throw RuntimeError::InvalidPicture(path);
  }
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and
  // would yield another one.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, size.cx, size.cy};
  HBRUSH brush = CreateSolidBrush(background);
  // A new bitmap's content is undefined, and transparent parts of the picture leave it untouched,
  // so the background goes in first.
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  // OLE pictures are rendered from their bottom edge upwards.
  picture->Render(dc, 0, 0, size.cx, size.cy, 0, height, width, -height, nullptr);
  SelectObject(dc, old);
  DeleteDC(dc);
  picture->Release();
  // From here the Picture owns the bitmap and deletes it. The OLE picture is no longer needed, as
  // its pixels are already drawn.
  return Picture(bitmap, size);
}

// Icons are cached by resource and size, so windows at different DPIs each get their own. Callers
// share the handle and must not destroy it.
HICON BuiltInIcon(const std::string& name, int pixels) {
  static std::map<std::pair<int, int>, HICON> icons;
  const std::pair key(ResourceOf(name), pixels);
  auto found = icons.find(key);
  if (found != icons.end()) return found->second;
  auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(key.first),
                                             IMAGE_ICON, pixels, pixels, LR_DEFAULTCOLOR));
  icons.emplace(key, icon);
  return icon;
}

}  // namespace pennon
