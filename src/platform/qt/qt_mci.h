// The multimedia command-string device on Qt: plays movies into picture boxes.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/mci_command.h"
#include "platform/path_mapper.h"
#include "platform/platform.h"

namespace pennon {

class Movie;

// Knows the commands the movie routine sends: open "<file>" alias <a>, set <a> audio all on|off,
// window <a> handle <n>, realize <a> background, where <a> destination|source, play <a> [wait],
// close <a>; words and aliases in any letter case. The multimedia module is loaded at the first
// open, once the windows just shown are on screen.
class QtMci final : public Mci {
 public:
  explicit QtMci(const PathMapper& paths);
  ~QtMci() override;
  QtMci(const QtMci&) = delete;
  QtMci& operator=(const QtMci&) = delete;

  MciReply SendString(const std::string& command) override;
  std::optional<std::string> ErrorString(int code) override;

  // For start-up measurements: called once for each movie opened from now on, when its first
  // frame reaches its box, with the time since its open was asked for.
  void ReportFirstFrames(std::function<void(std::chrono::milliseconds)> report);

 private:
  int Open(const MciCommand& command);
  int Run(const MciCommand& command, std::string& reply);

  const PathMapper& paths_;
  std::function<void(std::chrono::milliseconds)> reportFirstFrame_;
  // By alias in lower case. Shared so that a movie closed while its play waits lives on until
  // that wait has returned.
  std::map<std::string, std::shared_ptr<Movie>> movies_;
};

}  // namespace pennon
