// The shell, sound and multimedia calls behind the platform: ShellExecuteW, sndPlaySoundW,
// mciSendStringW and mciGetErrorStringW, with text in UTF-16 at the call.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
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
  // The system's sound call (sndPlaySoundW), or one that a test puts in its place.
  using SoundCall = BOOL(WINAPI*)(const wchar_t* file, UINT mode);
  // Runs the work it is given once the program's first window is on screen (Win32Ui).
  using ScreenWait = std::function<void(std::function<void()> work)>;

  // Bare names not found in the current directory are taken from `programFolder`. With
  // `screenWait`, the sounds asked for before the first window is on screen wait for it: loading
  // the system's sound library and opening its device take long enough at the first sound to
  // hold up the window that the program shows next (a welcome sound comes before its menu
  // window); of those, only the last one asked for plays. Without it, every call is made at once.
  explicit Win32Sound(std::string programFolder, SoundCall call = nullptr,
                      ScreenWait screenWait = nullptr);
  // 1 plays once without waiting; 8 loops without waiting (SND_LOOP | SND_ASYNC), so the window
  // stays usable while the background sound plays. An empty name stops the sound. Each new
  // sound stops the one playing; a missing file, one larger than 64 MiB or one that the WAV
  // reader cannot play is silent (no default beep) and never reaches the system, whose handling
  // of broken files differs between Windows versions and Wine.
  void PlaySoundFile(const std::string& file, int flags) override;

 private:
  struct Request {
    std::wstring path;
    UINT mode;
  };

  // The sound to play for `file`; nothing for a stop or a file that stays silent.
  std::optional<Request> Resolve(const std::string& file, int flags) const;
  // Stops the sound playing and starts the one asked for, if any.
  void Hand(const std::optional<Request>& request);

  std::string programFolder_;
  SoundCall call_;
  ScreenWait screenWait_;
  bool onScreen_ = false;
  bool waiting_ = false;
  std::optional<Request> pending_;
};

class Win32Mci final : public Mci {
 public:
  // Replies are cut to 127 characters, error texts to 253. An open of an AVI file whose streams
  // the device could wait on for ever is refused with 296 (platform/avi_header.h).
  MciReply SendString(const std::string& command) override;
  std::optional<std::string> ErrorString(int code) override;
};

}  // namespace pennon
