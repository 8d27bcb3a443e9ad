// The multimedia module's one exported function.
#include <utility>

#include "platform/qt/multimedia/qt_movie_player.h"
#include "platform/qt/multimedia/qt_sound_output.h"
#include "platform/qt/qt_multimedia.h"

namespace pennon {
namespace {

// Holds no state; each call makes a new object that the caller owns.
class QtMultimedia final : public Multimedia {
 public:
  std::unique_ptr<SoundOutput> CreateSoundOutput() override {
    return std::make_unique<QtSoundOutput>();
  }
  std::unique_ptr<Movie> CreateMovie(std::string hostPath, MovieHeader header,
                                     std::function<void()> firstFrameShown) override {
    // Only constructs the player: its pipeline is not built until Load runs.
    return std::make_unique<MoviePlayer>(std::move(hostPath), std::move(header),
                                         std::move(firstFrameShown));
  }
};

}  // namespace
}  // namespace pennon

// C linkage leaves the symbol unmangled, so it can be looked up by its plain name.
extern "C" __attribute__((visibility("default"))) pennon::Multimedia* PennonQtMultimedia() {
  // Built on the first call and owned here: callers must not delete it.
  static pennon::QtMultimedia multimedia;
  return &multimedia;
}
