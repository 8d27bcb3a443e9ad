// The shell, sound and multimedia calls behind the platform: ShellExecuteW, sndPlaySoundW,
// mciSendStringW and mciGetErrorStringW, with text in UTF-16 at the call.
#pragma once

#include <string>

#include "platform/platform.h"

namespace pennon {

class Win32Shell final : public Shell {
 public:
  void ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                 const std::string& parameters, const std::string& directory, int show) override;
};

class Win32Sound final : public Sound {
 public:
  // Bare names not found in the current directory are taken from `programFolder`.
  explicit Win32Sound(std::string programFolder) : programFolder_(std::move(programFolder)) {}
  // 1 plays once without waiting; 8 loops without waiting (SND_LOOP | SND_ASYNC), so the window
  // stays usable while the background sound plays. An empty name stops the sound. A missing
  // file is silent (no default beep).
  void PlaySoundFile(const std::string& file, int flags) override;

 private:
  std::string programFolder_;
};

class Win32Mci final : public Mci {
 public:
  // Replies are cut to 127 characters, error texts to 253.
  MciReply SendString(const std::string& command) override;
  std::optional<std::string> ErrorString(int code) override;
};

}  // namespace pennon
