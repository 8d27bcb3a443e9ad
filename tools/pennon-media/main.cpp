// pennon-media: writes the WAV sounds, BMP pictures and AVI movies of a demo or test disc.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "base/version.h"
#include "media_writer.h"

namespace {

using pennon::media::PcmFormat;

constexpr const char* kUsage =
    "usage:\n"
    "  pennon-media wav OUT.wav [--freq HZ[,HZ...]] [--ms N] [--volume 0..1] [--fade MS]\n"
    "                           [--decay MS] [--silence] [--rate N] [--channels N] [--bits 8|16]\n"
    "  pennon-media bmp OUT.bmp --size WxH [--from COLOUR] [--to COLOUR]\n"
    "                           [--stripes PERIOD] [--stripe-color COLOUR]\n"
    "  pennon-media avi OUT.avi [--size WxH] [--frames N] [--fps N]\n"
    "                           [--audio-freq HZ] [--rate N] [--channels N] [--bits 8|16]\n"
    "  pennon-media --help | --version\n"
    "Writes one sound, picture or movie made of tones and colour ramps. A COLOUR is RRGGBB in\n"
    "hexadecimal, or a number whose bytes run blue, green, red as a menu file writes it (255 for\n"
    "red, &HFF0000 for blue). Exit status: 0 written, 1 the file could not be written, 2 bad\n"
    "usage.\n";

// The whole of `text` as a number, or nothing.
template <typename T>
std::optional<T> parse(const std::string& text) {
  std::size_t used = 0;
  try {
    T value{};
    if constexpr (std::is_same_v<T, int>) {
      value = std::stoi(text, &used);
    } else {
      value = std::stod(text, &used);
    }
    if (used == text.size()) return value;
  } catch (const std::logic_error&) {
  }
  return std::nullopt;
}

class Options {
 public:
  Options(int argc, char** argv, int first, const std::set<std::string>& valued,
          const std::set<std::string>& flags) {
    for (int i = first; i < argc; ++i) {
      const std::string name = argv[i];
      if (flags.contains(name)) {
        values_[name] = "";
      } else if (valued.contains(name) && i + 1 < argc) {
        values_[name] = argv[++i];
      } else {
        throw std::invalid_argument("unknown option or missing value: " + name);
      }
    }
  }
  bool has(const std::string& name) const { return values_.contains(name); }
  std::string text(const std::string& name, const std::string& fallback) const {
    const auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
  }
  template <typename T>
  T number(const std::string& name, T fallback) const {
    if (!has(name)) return fallback;
    const std::optional<T> value = parse<T>(values_.at(name));
    if (!value)
      throw std::invalid_argument(name + " needs a number, not \"" + values_.at(name) + "\"");
    return *value;
  }

 private:
  std::map<std::string, std::string> values_;
};

std::vector<double> frequencies(const std::string& list) {
  std::vector<double> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::optional<double> f = parse<double>(list.substr(start, comma - start));
    if (!f) throw std::invalid_argument("--freq needs numbers separated by commas: " + list);
    out.push_back(*f);
    start = comma + 1;
  }
  return out;
}

void size(const Options& o, const std::string& fallback, int& width, int& height) {
  const std::string text = o.text("--size", fallback);
  const std::size_t x = text.find('x');
  const std::optional<int> w =
      x == std::string::npos ? std::nullopt : parse<int>(text.substr(0, x));
  const std::optional<int> h =
      x == std::string::npos ? std::nullopt : parse<int>(text.substr(x + 1));
  if (!w || !h) throw std::invalid_argument("--size needs WIDTHxHEIGHT, not \"" + text + "\"");
  width = *w;
  height = *h;
}

PcmFormat pcm_format(const Options& o) {
  return {o.number<int>("--rate", 22050), o.number<int>("--channels", 1),
          o.number<int>("--bits", 16)};
}

std::string make(const std::string& kind, const Options& o) {
  namespace m = pennon::media;
  if (kind == "wav") {
    if (o.has("--silence")) return m::wav_silence(o.number<int>("--ms", 200), pcm_format(o));
    m::Tone tone;
    tone.freqs_hz = frequencies(o.text("--freq", "440"));
    tone.ms = o.number<int>("--ms", tone.ms);
    tone.volume = o.number<double>("--volume", tone.volume);
    tone.fade_ms = o.number<int>("--fade", tone.fade_ms);
    tone.decay_ms = o.number<int>("--decay", tone.decay_ms);
    return m::wav(tone, pcm_format(o));
  }
  if (kind == "bmp") {
    int width = 0, height = 0;
    size(o, "", width, height);
    m::Stripes stripes;
    stripes.period = o.number<int>("--stripes", 0);
    stripes.color = m::rgb_from_colour_argument(o.text("--stripe-color", "FFFFFF"));
    const auto fill = m::vertical_gradient(m::rgb_from_colour_argument(o.text("--from", "1F3A5F")),
                                           m::rgb_from_colour_argument(o.text("--to", "0B1526")),
                                           height, stripes);
    return m::bmp(width, height, fill);
  }
  m::AviSpec movie;
  size(o, "160x120", movie.width, movie.height);
  movie.frames = o.number<int>("--frames", movie.frames);
  movie.fps = o.number<int>("--fps", movie.fps);
  if (o.has("--audio-freq"))
    movie.audio = m::AviAudio{pcm_format(o), o.number<double>("--audio-freq", 0)};
  return m::avi(movie);
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, std::set<std::string>> valued{
      {"wav",
       {"--freq", "--ms", "--volume", "--fade", "--decay", "--rate", "--channels", "--bits"}},
      {"bmp", {"--size", "--from", "--to", "--stripes", "--stripe-color"}},
      {"avi", {"--size", "--frames", "--fps", "--audio-freq", "--rate", "--channels", "--bits"}}};
  if (pennon::AnswerHelpOrVersion({argv + 1, argv + argc}, "pennon-media", kUsage, std::cout)) {
    return 0;
  }
  if (argc < 3 || !valued.contains(argv[1])) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string kind = argv[1];
  const std::string path = argv[2];
  std::string bytes;
  try {
    const std::set<std::string> flags =
        kind == "wav" ? std::set<std::string>{"--silence"} : std::set<std::string>{};
    bytes = make(kind, Options(argc, argv, 3, valued.at(kind), flags));
  } catch (const std::invalid_argument& e) {
    std::cerr << "pennon-media: " << e.what() << "\n" << kUsage;
    return 2;
  }
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "pennon-media: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}
