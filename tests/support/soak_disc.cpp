/*
 * Generates a menu disc in code: the tones and the bitmap are written first, then the menu text
 * that names them is gathered in one string and written last. The file names in the menu lines
 * must match those written here.
 */
#include "soak_disc.h"

#include <string>
#include <vector>

#include "hostile_bytes.h"
#include "media_writer.h"

namespace pennon::test {
namespace {

std::string MenuLine(const std::string& line) {
  return line + "\r\n";
}

}  // namespace

void WriteSoakDisc(const std::filesystem::path& folder) {
  const media::PcmFormat format{22050, 1, 16};
  auto tone = [&format](std::vector<double> hertz, int ms) {
    media::Tone t;
    t.freqs_hz = std::move(hertz);
    t.ms = ms;
    return media::wav(t, format);
  };
  WriteBytes(folder / "over.wav", tone({1760}, 40));
  WriteBytes(folder / "click.wav", tone({880, 1320}, 100));
  WriteBytes(folder / "welcome.wav", tone({523.25, 659.25}, 300));
  WriteBytes(folder / "ambient.wav", tone({110, 220}, 1000));
  WriteBytes(folder / "back.bmp", Bmp(300, 200));

  std::string menu;
  // The soak of pennon.exe finds the menu window by a caption that begins with "Soak", so the
  // title must keep that start.
  for (const char* line :
       {"Title=Soak", "BigBan.text=Soak", "Main.HavePicture=True", "Main.BackPicture=back.bmp",
        "BgSound=True ambient.wav", "WelcomeSound=True welcome.wav", "PlaySound=True",
        "UnderLine=True", "HighLight=True"}) {
    menu += MenuLine(line);
  }
  for (int n = 1; n <= kSoakButtons; ++n) {
    const std::string key = "CommandButton" + std::to_string(n);
    menu += MenuLine(key + ".caption=Button " + std::to_string(n));
    menu += MenuLine(key + ".oversound=over.wav");
    menu += MenuLine(key + ".clicksound=click.wav");
    menu += MenuLine(key + ".highcolor=255");
    // Button 3 gets "alert:Message 3"; button 12 gets SETFILE= with the path of this same menu
    // file, so its click loads the menu again.
    menu += MenuLine(key + ".command=" +
                     (n == kSoakReloadButton ? "SETFILE=" + (folder / "vudur.pmf").string()
                                             : "alert:Message " + std::to_string(n)));
  }
  WriteBytes(folder / "vudur.pmf", menu);
}

}  // namespace pennon::test
