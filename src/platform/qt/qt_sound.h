// Sound through Qt Multimedia: one channel, WAV files only, every failure silent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/wav_data.h"
#include "platform/path_mapper.h"
#include "platform/platform.h"
#include "platform/qt/qt_multimedia.h"

class QObject;

namespace pennon {

// The host file for a sound name as the core wrote it (backslashes, any letter case): a path
// beginning with a separator or a drive is looked up once through `mapper`; any other name first
// from the current directory, then from `programFolder`. Empty when there is no such file.
std::string FindSoundFile(const std::string& name, const std::string& programFolder,
                          const PathMapper& mapper);

class QtSound final : public Sound {
 public:
  // Bare names fall back to `programFolder`, or when it is empty to the folder of the running
  // executable; `mapper` maps drive paths.
  explicit QtSound(std::string programFolder = {}, PathMapper mapper = {});
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  // Stops the sound that plays, then plays the file: once (returning at once) or, with the loop
  // flag, over and over until the next call. An empty name or an unplayable file stops only.
  // While a window just shown is on its way to the screen, the sound starts once it is there.
  void PlaySoundFile(const std::string& file, int flags) override;
  // Reads the file in the background and opens the sound output ahead, both once the windows
  // shown are on screen; playing it then needs neither.
  void PrepareSoundFile(const std::string& file) override;

 private:
  // A file's size and last change, to know whether what was read ahead is still the file.
  struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
  };
  // No sound yet (an invalid future) until the reading has started.
  struct ReadAhead {
    std::shared_future<std::optional<WavSound>> sound;
    FileStamp stamp;
  };
  struct Pending {
    std::string path;
    bool loop;
  };

  void Stop();
  void StartPending();
  void StartReadingAhead(const std::string& path, ReadAhead& ahead);
  // The output, made at its first use; nullptr without the multimedia module.
  SoundOutput* Output();
  std::string HostPath(const std::string& file) const;
  std::optional<WavSound> ReadSound(const std::string& path) const;
  static FileStamp StampOf(const std::string& path);

  std::string programFolder_;
  PathMapper mapper_;
  std::unique_ptr<SoundOutput> output_;
  // A sound asked for while a window was on its way to the screen, and the wait for it.
  std::optional<Pending> pending_;
  std::unique_ptr<QObject> arrivalWait_;
  // By host path.
  std::map<std::string, ReadAhead> readAhead_;
  // Waits for the windows before the reading and the output's opening start; made at the first
  // file read ahead. Files named after that wait are read at once.
  std::unique_ptr<QObject> outputOpening_;
  bool windowsArrived_ = false;
};

}  // namespace pennon
