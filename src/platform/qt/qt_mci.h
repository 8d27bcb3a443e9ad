// The multimedia command-string device until movies are played on Qt: it knows no device at all.
#pragma once

#include "platform/platform.h"

namespace pennon {

// Every command fails with 263, "the device name is not recognised", so the movie routine skips
// its steps and no movie plays. The movie device on Qt replaces this class.
class QtMci : public Mci {
 public:
  int SendString(const std::string& command, std::string& reply, int replyLength) override;
  bool ErrorString(int code, std::string& text, int length) override;
};

}  // namespace pennon
