// The shell, sound and multimedia calls.
#include "platform/win32/win32_calls.h"

#include <span>
#include <utility>
#include <vector>

#include "platform/mci_command.h"
#include "platform/media/avi_header.h"
#include "platform/media/wav_data.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_on_demand.h"
#include "platform/win32/win32_system_dlls.h"
#include "platform/win32/win32_text.h"

namespace pennon {
namespace {

// The buffers the device's reply and an error's text are written into, the closing null included.
constexpr std::size_t kMciReplyBuffer = 128;
constexpr std::size_t kMciErrorTextBuffer = 254;

bool IsBareName(const std::string& file) {
  return file.find_first_of("\\/:") == std::string::npos;
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Whether the WAV reader finds samples to play in the file; larger files are not read.
bool Playable(const std::wstring& path) {
  const std::optional<std::string> bytes = ReadWholeFile(Utf8(path), kMaxWavFileBytes);
  return bytes &&
         DecodeWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

// The head of a movie file that holds its header list.
constexpr std::size_t kMovieHead = 1024 * 1024;

// Whether an "open" command names a file that the device could wait on for ever.
bool OpensAnUnplayableMovie(const std::string& command) {
  const std::optional<MciCommand> parsed = ParseMciCommand(command);
  if (!parsed || parsed->verb != "open") return false;
  const std::optional<FileStart> start = ReadFileStart(parsed->device, kMovieHead);
  return start && !AviStreamsPlayable(start->bytes, start->size);
}

}  // namespace

void Win32Shell::ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                           const std::string& parameters, const std::string& directory, int show) {
  UseCom();  // for the shell's handlers
  const std::wstring parametersW = Wide(parameters);
  const std::wstring directoryW = Wide(directory);
  // A console program gets a console of its own: the terminal verb is the system's "open".
  const std::wstring verbW = Wide(verb == kVerbTerminal ? kVerbOpen : verb);
  // The result is deliberately not examined: a launch that fails changes nothing.
  Shell32Calls().ShellExecuteW(reinterpret_cast<HWND>(static_cast<intptr_t>(owner.Handle(""))),
                               verbW.c_str(), Wide(file).c_str(),
                               parametersW.empty() ? nullptr : parametersW.c_str(),
                               directoryW.empty() ? nullptr : directoryW.c_str(), show);
}

Win32Sound::Win32Sound(std::string programFolder, SoundCall call, ScreenWait screenWait)
    : programFolder_(std::move(programFolder)), call_(call), screenWait_(std::move(screenWait)) {}

void Win32Sound::PlaySoundFile(const std::string& file, int flags) {
  std::optional<Request> request = Resolve(file, flags);
  if (!screenWait_ || onScreen_) {
    Hand(request);
    return;
  }
  pending_ = std::move(request);
  if (waiting_) return;
  waiting_ = true;
  screenWait_([this] {
    onScreen_ = true;
    Hand(std::exchange(pending_, std::nullopt));
  });
}

std::optional<Win32Sound::Request> Win32Sound::Resolve(const std::string& file, int flags) const {
  if (file.empty()) return std::nullopt;
  std::wstring path = Wide(file);
  if (IsBareName(file) && !Exists(path) && !programFolder_.empty()) {
    const std::wstring beside = Wide(programFolder_ + "\\" + file);
    if (Exists(beside)) path = beside;
  }
  if (!Playable(path)) return std::nullopt;
  UINT mode = SND_NODEFAULT;
  if (flags & SND_LOOP) {
    mode |= SND_LOOP | SND_ASYNC;
  } else if (flags & SND_ASYNC) {
    mode |= SND_ASYNC;
  }
  return Request{std::move(path), mode};
}

void Win32Sound::Hand(const std::optional<Request>& request) {
  // The system's call is looked up here, not at the start: the sound library loads at the first
  // sound.
  const SoundCall call = call_ ? call_ : WinmmCalls().sndPlaySoundW;
  call(nullptr, 0);
  if (request) call(request->path.c_str(), request->mode);
}

MciReply Win32Mci::SendString(const std::string& command) {
  if (OpensAnUnplayableMovie(command)) return {kMciInvalidFile, {}};
  UseCom();  // before a device's driver could start COM on this thread in another model
  std::vector<wchar_t> buffer(kMciReplyBuffer, L'\0');
  const MCIERROR result = WinmmCalls().mciSendStringW(Wide(command).c_str(), buffer.data(),
                                                      static_cast<UINT>(buffer.size()), nullptr);
  if (result != 0) return {static_cast<int>(result), {}};
  return {0, Utf8(buffer.data())};
}

std::optional<std::string> Win32Mci::ErrorString(int code) {
  std::vector<wchar_t> buffer(kMciErrorTextBuffer, L'\0');
  if (!WinmmCalls().mciGetErrorStringW(static_cast<MCIERROR>(code), buffer.data(),
                                       static_cast<UINT>(buffer.size()))) {
    return std::nullopt;
  }
  return Utf8(buffer.data());
}

}  // namespace pennon
