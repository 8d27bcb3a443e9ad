#include "platform/qt/qt_mci.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/media/avi_header.h"
#include "platform/qt/qt_handles.h"
#include "platform/qt/qt_multimedia_loader.h"
#include "platform/qt/qt_screen_arrival.h"

namespace pennon {
namespace {

const std::set<std::string, std::less<>>& Verbs() {
  static const std::set<std::string, std::less<>> verbs{"open",    "close", "set", "window",
                                                        "realize", "where", "play"};
  return verbs;
}

// A known verb standing alone, without the device it needs.
bool VerbWithoutDevice(const std::string& command) {
  const std::size_t first = command.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::size_t last = command.find_last_not_of(' ');
  return Verbs().count(MciFold(std::string_view(command).substr(first, last - first + 1))) > 0;
}

std::vector<std::string> Folded(const std::vector<std::string>& words) {
  std::vector<std::string> folded;
  folded.reserve(words.size());
  for (const std::string& word : words) folded.push_back(MciFold(word));
  return folded;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The AVI main header lies within the file's first list; this much of the file holds it.
MovieHeader ReadMovieHeader(const std::string& path) {
  constexpr std::streamsize kHeaderBytes = 64 * 1024;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(kHeaderBytes), '\0');
  in.read(bytes.data(), kHeaderBytes);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  MovieHeader header;
  if (const auto size = AviFrameSize(bytes)) header.frameSize = QSize(size->first, size->second);
  if (const auto duration = AviDuration(bytes)) {
    header.duration = std::chrono::duration_cast<std::chrono::milliseconds>(*duration);
  }
  return header;
}

QWidget* WidgetNamed(const std::string& digits) {
  std::int64_t handle = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, handle);
  if (error != std::errc() || stop != end) return nullptr;
  return WidgetForHandle(handle);
}

}  // namespace

QtMci::QtMci(const PathMapper& paths) : paths_(paths) {}

QtMci::~QtMci() = default;

MciReply QtMci::SendString(const std::string& command) {
  const std::optional<MciCommand> parsed = ParseMciCommand(command);
  MciReply reply;
  if (!parsed) {
    reply.code = VerbWithoutDevice(command) ? kMciMissingParameter : kMciUnrecognizedCommand;
  } else if (parsed->verb == "open") {
    reply.code = Open(*parsed);
  } else {
    reply.code = Run(*parsed, reply.text);
  }
  if (reply.code != 0) reply.text.clear();
  return reply;
}

void QtMci::ReportFirstFrames(std::function<void(std::chrono::milliseconds)> report) {
  reportFirstFrame_ = std::move(report);
}

std::optional<std::string> QtMci::ErrorString(int code) {
  return MciErrorMessage(code);
}

int QtMci::Open(const MciCommand& command) {
  if (command.alias.empty()) return kMciMissingParameter;
  if (command.words.size() != 2) return kMciUnrecognizedKeyword;
  const std::string alias = MciFold(command.alias);
  if (movies_.count(alias)) return kMciDuplicateAlias;
  const std::string host = paths_.ToHost(command.device);
  if (command.device.empty() || !IsFile(host)) return kMciFileNotFound;
  const auto asked = std::chrono::steady_clock::now();
  // Loading the module and starting a decoder take long enough to be seen: the window the movie
  // plays in, shown just before, is drawn first.
  LetShownWindowsReachTheScreen();
  Multimedia* multimedia = LoadedMultimedia();
  if (!multimedia) return kMciInvalidFile;
  std::function<void()> firstFrameShown;
  if (reportFirstFrame_) {
    firstFrameShown = [report = reportFirstFrame_, asked] {
      report(std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - asked));
    };
  }
  std::shared_ptr<Movie> movie =
      multimedia->CreateMovie(host, ReadMovieHeader(host), std::move(firstFrameShown));
  if (const int code = movie->Load(); code != 0) return code;
  // The load waited; the alias may have been taken meanwhile.
  return movies_.emplace(alias, std::move(movie)).second ? 0 : kMciDuplicateAlias;
}

int QtMci::Run(const MciCommand& command, std::string& reply) {
  if (!Verbs().count(command.verb)) return kMciUnrecognizedCommand;
  const auto found = movies_.find(MciFold(command.device));
  if (found == movies_.end()) return kMciInvalidDeviceName;
  const std::shared_ptr<Movie> movie = found->second;
  const std::vector<std::string> words = Folded(command.words);
  using Words = std::vector<std::string>;

  if (command.verb == "close") {
    if (!words.empty()) return kMciUnrecognizedKeyword;
    movies_.erase(found);
    movie->Stop();
    return 0;
  }
  if (command.verb == "set") {
    if (words.size() < 3) return kMciMissingParameter;
    if (words == Words{"audio", "all", "on"} || words == Words{"audio", "all", "off"}) {
      movie->SetSoundOn(words[2] == "on");
      return 0;
    }
    return kMciUnrecognizedKeyword;
  }
  if (command.verb == "window") {
    if (words.size() < 2) return kMciMissingParameter;
    if (words.size() != 2 || words[0] != "handle") return kMciUnrecognizedKeyword;
    QWidget* box = WidgetNamed(words[1]);
    if (!box) return kMciNoWindow;
    movie->ShowIn(box);
    return 0;
  }
  if (command.verb == "realize") {
    // Palettes belong to displays of 256 colours; there is nothing to realise.
    const bool known = words.empty() || words == Words{"background"} || words == Words{"normal"};
    return known ? 0 : kMciUnrecognizedKeyword;
  }
  if (command.verb == "where") {
    if (words.empty()) return kMciMissingParameter;
    if (words != Words{"destination"} && words != Words{"source"}) return kMciUnrecognizedKeyword;
    // The movie is drawn at its own size from the box's top-left corner.
    const std::optional<QSize> size = movie->Size();
    reply = "0 0 " + std::to_string(size ? size->width() : 0) + " " +
            std::to_string(size ? size->height() : 0);
    return 0;
  }
  // play
  if (words.empty()) return movie->Play(false);
  if (words == Words{"wait"}) return movie->Play(true);
  return kMciUnrecognizedKeyword;
}

}  // namespace pennon
