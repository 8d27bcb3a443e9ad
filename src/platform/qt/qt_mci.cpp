// The multimedia command-string device that knows no device.
#include "platform/qt/qt_mci.h"

namespace pennon {
namespace {

constexpr int kUnknownDevice = 263;

}  // namespace

int QtMci::SendString(const std::string& /*command*/, std::string& reply, int /*replyLength*/) {
  reply.clear();
  return kUnknownDevice;
}

bool QtMci::ErrorString(int code, std::string& text, int length) {
  if (code != kUnknownDevice || length <= 0) return false;
  text = "The device name is not recognised: this build plays no movies.";
  if (static_cast<int>(text.size()) > length - 1) text.resize(static_cast<std::size_t>(length - 1));
  return true;
}

}  // namespace pennon
