/*
 * Draws a gradient into a pixel buffer, has a WIC encoder write it as PNG or JPG to a stream in
 * memory, and returns the stream's bytes as a string. Each COM object sits in a holder that
 * releases it at the end of the scope, also when a failed step throws. The steps follow the order
 * WIC demands: encoder, frame, size and format, pixels, then the commits.
 */
#include "wic_encoded.h"

#include <windows.h>
// After windows.h:
#include <wincodec.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "hostile_bytes.h"

namespace pennon::test {
namespace {

// Releases a COM object at the end of the scope.
template <typename Interface>
class Held {
 public:
  Held() = default;
  ~Held() {
    if (object_) object_->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  // For calls that hand back an object. The pointer is overwritten without a release, so the
  // holder must still be empty.
  Interface** Out() { return &object_; }
  Interface* operator->() const { return object_; }
  Interface* get() const { return object_; }

 private:
  Interface* object_ = nullptr;
};

// Success codes other than S_OK pass as well.
void Check(HRESULT result, const char* step) {
  if (FAILED(result)) throw std::runtime_error(std::string("WIC: ") + step + " failed");
}

}  // namespace

std::string WicEncoded(const char* format, int width, int height) {
  const bool png = std::strcmp(format, "PNG") == 0;
  if (!png && std::strcmp(format, "JPG") != 0)
    throw std::logic_error("no encoder for " + std::string(format));
  Held<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())),
        "the factory");
  Held<IStream> stream;
  // TRUE lets the stream own its memory, which goes with the last release; the bytes are therefore
  // copied out before returning.
  Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()), "the stream");
  Held<IWICBitmapEncoder> encoder;
  Check(factory->CreateEncoder(png ? GUID_ContainerFormatPng : GUID_ContainerFormatJpeg, nullptr,
                               encoder.Out()),
        "the encoder");
  Check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache), "the encoder's start");
  Held<IWICBitmapFrameEncode> frame;
  Held<IPropertyBag2> options;
  Check(encoder->CreateNewFrame(frame.Out(), options.Out()), "the frame");
  Check(frame->Initialize(options.get()), "the frame's start");
  Check(frame->SetSize(width, height), "the size");
  // The encoder may replace the requested format with the nearest it supports, hence the
  // comparison after the call: the buffer below is laid out for BGR only.
  WICPixelFormatGUID layout = GUID_WICPixelFormat24bppBGR;
  Check(frame->SetPixelFormat(&layout), "the pixel format");
  if (!IsEqualGUID(layout, GUID_WICPixelFormat24bppBGR)) throw std::runtime_error("WIC: no BGR");
  // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const UINT stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  std::vector<BYTE> pixels(stride * static_cast<UINT>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const media::Rgb c = Gradient(x, y, width, height);
      BYTE* pixel = &pixels[y * stride + x * 3];
      pixel[0] = c.b;
      pixel[1] = c.g;
      pixel[2] = c.r;
    }
  }
  Check(frame->WritePixels(height, stride, static_cast<UINT>(pixels.size()), pixels.data()),
        "the pixels");
  // The frame has to be committed before the encoder, which then completes the file.
  Check(frame->Commit(), "the frame's end");
  Check(encoder->Commit(), "the encoder's end");
  HGLOBAL memory = nullptr;
  Check(GetHGlobalFromStream(stream.get(), &memory), "the memory");
  STATSTG status{};
  // The size comes from the stream, as the memory block may be larger than what was written.
  Check(stream->Stat(&status, STATFLAG_NONAME), "the stream's size");
  const auto* bytes = static_cast<const char*>(GlobalLock(memory));
  std::string encoded(bytes, static_cast<std::size_t>(status.cbSize.QuadPart));
  GlobalUnlock(memory);
  return encoded;
}

}  // namespace pennon::test
