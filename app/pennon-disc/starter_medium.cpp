/*
 * Writes a ready-made medium into a new or empty folder: texts held as constants here, pictures
 * and sounds computed by the media functions. WriteStarterMedium checks the folder, makes it with
 * docs/ inside, builds the bytes of every file in memory and only then writes them one after
 * another, stopping at the first failure. The names in its table, in the menu's values and in the
 * readme must agree, since the menu refers to its pictures, its chime and its folder by name.
 */
#include "starter_medium.h"

#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "media_writer.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

// Comments hold no commas: a comma ends an entry even on a comment line, and what follows it
// would be read as an entry of its own.
constexpr const char* kMenu =
    R"(# The start-up menu of this medium. Pennon reads it from top to bottom and applies each
# Key=value line at once; a key given twice acts twice and the later value wins.
# Lines that start with # are comments. Keys are case-sensitive and include the =.
# A comma ends an entry even on a comment line: put an entry whose value holds a comma in
# double quotes ("Title=Maps and Charts" with a comma inside works that way).
# Colours are one number: blue x 65536 + green x 256 + red (255 is red). Places and sizes are
# in twips: 15 to a pixel. docs/authoring.md of Pennon describes every key.
# Check the medium with: pennon-check vudur.pmf
# Make its image with: pennon-disc build FOLDER medium.iso
#
# The window's caption (the first 30 characters) and the banner across its top.
Title=My Pennon Disc
BigBan.text=My Pennon Disc
BigBan.color=16777215
BigBan.align=Centre
Title.fontface=Times New Roman
Title.fontsize=24
#
# The background picture: 594 x 371 pixels fill the window's inside. The switch comes first.
Main.HavePicture=True
Main.BackPicture=backdrop.bmp
#
# Sounds: a chime when the menu opens; over.wav and click.wav are the buttons' sounds.
# PlaySound=False turns the buttons' sounds off. BgSound=True loop.wav would play a loop.
WelcomeSound=True welcome.wav
PlaySound=True
#
# Under the pointer a button is underlined and takes its highcolor.
UnderLine=True
HighLight=True
#
# A splash screen for four seconds (or until it is clicked) before the menu.
ShowSplash=True
SplashPic=splash.bmp
SplashText=My Pennon Disc
#
# An intro movie would play in the window when it opens (an AVI file of this folder):
# PlayIntroMovie=True path+intro.avi
#
# The buttons. path+ opens a file or folder named from this folder (write the backslash);
# root+ names it from the root of the medium; an address opens in the web browser;
# alert: shows a message; SETFILE= switches to another menu file of this folder.
CommandButton1.caption=Read Me First
CommandButton1.command=path+\readme.txt
CommandButton1.tooltip=What is on this disc
CommandButton1.color=16777215
CommandButton1.highcolor=5753087
CommandButton1.fontsize=15.75
#
CommandButton2.caption=Browse the Documents
CommandButton2.command=path+\docs
CommandButton2.tooltip=Opens the docs folder
CommandButton2.color=16777215
CommandButton2.highcolor=5753087
CommandButton2.fontsize=15.75
#
CommandButton3.caption=Visit Our Web Site
CommandButton3.command=https://example.org/
CommandButton3.tooltip=Opens your web browser
CommandButton3.color=16777215
CommandButton3.highcolor=5753087
CommandButton3.fontsize=15.75
#
CommandButton4.caption=Support
CommandButton4.command=alert:Write to support@example.org for help with this disc.
CommandButton4.tooltip=How to reach us
CommandButton4.color=16777215
CommandButton4.highcolor=5753087
CommandButton4.fontsize=15.75
#
# Hide the buttons this menu does not use.
CommandButton5.visible=False
CommandButton6.visible=False
CommandButton7.visible=False
CommandButton8.visible=False
CommandButton9.visible=False
CommandButton10.visible=False
CommandButton11.visible=False
CommandButton12.visible=False
#
# The exit button: ExitConfirm asks first and Exit does not. Raised to clear the window's
# bottom edge.
ExitButton1.caption=Exit
ExitButton1.command=ExitConfirm
ExitButton1.tooltip=Close this menu
ExitButton1.color=16777215
ExitButton1.highcolor=5753087
ExitButton1.fontsize=15.75
ExitButton1.top=5040
#
# RunOnOpen= and RunOnClose= would open a path+ or root+ command as the window appears and
# as the exit button ends the menu.
#
# The disc's about box (right-click the version label at the bottom left).
Maker=My Company
MakerURL=https://example.org/
)";

// Plain LF text like the menu; WithCrLf changes the line ends before it is written. It repeats the
// names from the table in WriteStarterMedium and says what the first two buttons open, so a change
// to either belongs here too.
constexpr const char* kReadme =
    R"(This is the starter medium that pennon-disc init made. Replace this text with what the users
of your disc should read first: the menu's first button opens it.

What is here
  vudur.pmf      the menu: every line is explained in it
  backdrop.bmp   the menu window's background picture
  splash.bmp     the splash screen's picture
  welcome.wav    the chime when the menu opens
  over.wav       the sound when the pointer comes onto a button
  click.wav      the sound of a click
  readme.txt     this file
  autorun.inf    marks this folder as the medium's root, where root+ names start when you try
                 the menu here; pennon-disc build writes it anew with the medium's name
  docs/          the documents the second button opens

The pictures and sounds were made by pennon-media: replace them with your own (BMP, JPEG, GIF
or PNG pictures; WAV sounds with PCM samples) under the same names, or change the names in
vudur.pmf.

Next steps
  pennon-check vudur.pmf                       every problem of the menu and its files
  pennon-check --preview vudur.pmf             the menu window, shown again at every edit
  pennon-disc build . ../medium.iso            the image to burn: your files, pennon.exe
                                               with its autorun.inf and the Linux program
The guide for authors, authoring.md, describes every key of the menu file.
)";

// Marks the folder as the root of the medium, as on the medium itself: pennon tried from the
// folder finds root+ files here. pennon-disc build writes the medium's own in its place.
constexpr const char* kAutorunInf =
    "; Written anew by pennon-disc build, with the medium's name.\n"
    "[autorun]\nopen=pennon.exe\nicon=pennon.exe\n";

// Goes to docs/readme.txt, so the folder the second button opens is not empty.
constexpr const char* kDocsReadme =
    "Put the documents of your disc in this folder: the menu's second button opens it.\n";

// One test at the end covers opening, writing and closing, because a stream that has failed stays
// failed and ignores later writes. Binary mode keeps the bytes as given: pictures and sounds must
// not be changed, and the texts already have their CR LF.
bool WriteFile(const fs::path& path, const std::string& bytes, std::ostream& err) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing pushes out what is still buffered, so a disk that fills up at that moment is seen by
  // the test below; without it a short file could pass as written.
  out.close();
  if (!out) err << "pennon-disc: cannot write " << path.string() << '\n';
  return static_cast<bool>(out);
}

// Text files with the CR LF line ends that Windows editors expect; pennon reads either.
std::string WithCrLf(const std::string& text) {
  // The input must have bare LF ends: "a", LF, "b", LF grows from four bytes to six, but a CR
  // already there would be kept and a second one added.
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

bool WriteStarterMedium(const fs::path& folder, std::ostream& err) {
  std::error_code ec;
  // A missing folder passes, as does an empty one; a plain file or a folder with even one entry is
  // refused. is_empty gives false when it cannot read the folder, so an unreadable one is refused
  // too.
  if (fs::exists(folder, ec) && !(fs::is_directory(folder, ec) && fs::is_empty(folder, ec))) {
    err << "pennon-disc: " << folder.string()
        << " exists and is not an empty folder; name a new folder\n";
    return false;
  }
  // One call makes the folder, any missing parents and docs/ in it. It has to come before the
  // writing, since opening docs/readme.txt for output makes no folder. An empty folder that was
  // already there is no error.
  fs::create_directories(folder / "docs", ec);
  // ec tells of create_directories alone here, as that call resets it; an error left by the checks
  // above does not count.
  if (ec) {
    err << "pennon-disc: cannot make " << folder.string() << ": " << ec.message() << '\n';
    return false;
  }
  namespace m = media;
  // Gathers the settings of one sound into a Tone and returns its WAV bytes. The arguments are
  // frequencies in hertz, length in milliseconds, volume, then fade and decay in milliseconds:
  // click.wav has 880 and 1320 Hz, 100 ms, volume 0.5, a 2 ms fade and a 25 ms decay.
  const auto tone = [](std::vector<double> freqs, int ms, double volume, int fade, int decay) {
    m::Tone t;
    t.freqs_hz = std::move(freqs);
    t.ms = ms;
    t.volume = volume;
    t.fade_ms = fade;
    t.decay_ms = decay;
    return m::wav(t, m::PcmFormat{});
  };
  // The window's inside: 594 x 371 pixels; the splash's 399 x 400. Slate to night blue.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"vudur.pmf", WithCrLf(kMenu)},
      {"readme.txt", WithCrLf(kReadme)},
      {"autorun.inf", WithCrLf(kAutorunInf)},
      {"docs/readme.txt", WithCrLf(kDocsReadme)},
      {"backdrop.bmp",
       m::bmp(594, 371,
              m::vertical_gradient(m::rgb_from_hex("2E4A62"), m::rgb_from_hex("0B1526"), 371,
                                   {40, m::rgb_from_hex("8FB3D9")}))},
      {"splash.bmp",
       m::bmp(399, 400,
              m::vertical_gradient(m::rgb_from_hex("D9E4EE"), m::rgb_from_hex("2E4A62"), 400,
                                   {60, m::rgb_from_hex("FFFFFF")}))},
      {"welcome.wav", tone({523.25, 659.25, 783.99}, 900, 0.45, 120, 0)},
      {"over.wav", tone({1760}, 40, 0.3, 2, 10)},
      {"click.wav", tone({880, 1320}, 100, 0.5, 2, 25)},
  };
  for (const auto& [name, bytes] : files) {
    // The first failure ends the run with WriteFile's message, and the files before it stay. A
    // second run on the same folder is then refused as not empty until they are removed.
    if (!WriteFile(folder / name, bytes, err)) return false;
  }
  return true;
}

}  // namespace pennon
