#include "qt_sound.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/qt/qt_multimedia_loader.h"
#include "platform/qt/qt_screen_arrival.h"
#include "platform/qt/wav_file.h"

namespace pennon {
namespace {

// The output's stream ends as soon as the source runs dry, dropping what it still buffers; the
// trailing silence lets the last of the sound reach the speaker.
constexpr int kTrailingSilenceMs = 250;

void AppendSilence(WavSound& sound, int milliseconds) {
  const std::size_t frames = static_cast<std::size_t>(sound.sampleRate) * milliseconds / 1000;
  const std::uint8_t silence = sound.format == WavSampleFormat::kUInt8 ? 0x80 : 0x00;
  sound.samples.insert(sound.samples.end(), frames * sound.BytesPerFrame(), silence);
}

bool IsRooted(const std::string& name) {
  const bool drive =
      name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
  return drive || name[0] == '/' || name[0] == '\\';
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string FindSoundFile(const std::string& name, const std::string& programFolder,
                          const PathMapper& mapper) {
  if (name.empty()) return {};
  std::string path = mapper.ToHost(name);
  if (IsFile(path)) return path;
  if (IsRooted(name)) return {};
  PathMapper fromProgramFolder = mapper;
  fromProgramFolder.SetCurrentDirectory(programFolder);
  path = fromProgramFolder.ToHost(name);
  return IsFile(path) ? path : std::string();
}

QtSound::QtSound(std::string programFolder, PathMapper mapper)
    : programFolder_(std::move(programFolder)), mapper_(std::move(mapper)) {}

QtSound::~QtSound() {
  Stop();
}

void QtSound::Stop() {
  arrivalWait_.reset();
  pending_.reset();
  if (output_) output_->Stop();
}

SoundOutput* QtSound::Output() {
  if (!output_) {
    if (Multimedia* multimedia = LoadedMultimedia()) output_ = multimedia->CreateSoundOutput();
  }
  return output_.get();
}

std::string QtSound::HostPath(const std::string& file) const {
  const std::string folder = programFolder_.empty()
                                 ? QCoreApplication::applicationDirPath().toStdString()
                                 : programFolder_;
  return FindSoundFile(file, folder, mapper_);
}

QtSound::FileStamp QtSound::StampOf(const std::string& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  stamp.written = std::filesystem::last_write_time(path, error);
  return stamp;
}

std::optional<WavSound> QtSound::ReadSound(const std::string& path) const {
  const auto found = readAhead_.find(path);
  if (found != readAhead_.end() && found->second.sound.valid() &&
      found->second.stamp == StampOf(path)) {
    return found->second.sound.get();
  }
  return LoadWavFile(path);
}

void QtSound::StartReadingAhead(const std::string& path, ReadAhead& ahead) {
  // The stamp is taken first: a file changed while it is read fails the comparison and is read
  // again when played.
  ahead.stamp = StampOf(path);
  ahead.sound = std::async(std::launch::async, [path] { return LoadWavFile(path); }).share();
}

void QtSound::PrepareSoundFile(const std::string& file) {
  const std::string path = HostPath(file);
  if (path.empty() || readAhead_.count(path)) return;
  ReadAhead& ahead = readAhead_[path];
  if (windowsArrived_) {
    StartReadingAhead(path, ahead);
    return;
  }
  if (outputOpening_) return;
  // Reading takes the processor from the window being drawn, and loading the multimedia module
  // and opening the sound output take several milliseconds the first time: all of it is done
  // once the window is on screen, and still long before the first hover.
  outputOpening_ = std::make_unique<QObject>();
  WhenWindowsAboutToShowReachTheScreen(outputOpening_.get(), [this] {
    windowsArrived_ = true;
    for (auto& [aheadPath, aheadSound] : readAhead_) {
      if (!aheadSound.sound.valid()) StartReadingAhead(aheadPath, aheadSound);
    }
    if (SoundOutput* output = Output()) output->OpenAhead();
  });
}

void QtSound::PlaySoundFile(const std::string& file, int flags) {
  Stop();
  const std::string path = HostPath(file);
  if (path.empty()) return;
  pending_ = Pending{path, (flags & kSndLoop) != 0};
  // Loading the multimedia module and opening the sound output take a few milliseconds the first
  // time: a window on its way to the screen is drawn first (the sound follows too soon after to
  // be heard as late), and before the module is loaded, so is the window that the program shows
  // next (a welcome sound comes before its menu window).
  arrivalWait_ = std::make_unique<QObject>();
  if (output_) {
    WhenShownWindowsReachTheScreen(arrivalWait_.get(), [this] { StartPending(); });
  } else {
    WhenWindowsAboutToShowReachTheScreen(arrivalWait_.get(), [this] { StartPending(); });
  }
}

void QtSound::StartPending() {
  if (!pending_) return;
  Pending pending = std::move(*pending_);
  pending_.reset();
  std::optional<WavSound> sound = ReadSound(pending.path);
  if (!sound) return;
  SoundOutput* output = Output();
  if (!output) return;
  if (!pending.loop) AppendSilence(*sound, kTrailingSilenceMs);
  output->Play(std::move(*sound), pending.loop);
}

}  // namespace pennon
