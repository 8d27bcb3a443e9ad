// The menu window's settings: they belong to the window object and outlive its controls.
#pragma once

#include <array>
#include <string>

#include "menufile/key_table.h"

namespace pennon {

// What the window keeps of one button label besides the label itself. Colours are held as the
// menu file wrote them and converted when applied.
struct MenuButton {
  std::string color = "0";
  std::string highcolor = "16711680";
  std::string oversound = "over.wav";
  std::string clicksound = "click.wav";
  std::string command;  // not reset by a load
  bool exitonclick = false;
  bool terminal = false;  // the command's program runs in the desktop's terminal; kept as command
  // This load gave the running system's own command, which goes before the plain one wherever
  // either stands in the file.
  bool commandForSystem = false;
};

// The flags that make hover feedback happen once per visit.
struct HoverState {
  bool OverSoundPlayed = false;
  bool HighlightShown = false;
  bool BgSoundStarted = false;
};

struct AutoMainSettings {
  // Buttons 1 to 12 and the exit button (13), indexed from 1.
  std::array<MenuButton, kButtonCount + 1> buttons;
  std::string CurrentSound = "over.wav";
  std::string BgSoundFile;
  bool UnderLine = true;
  bool HighLight = false;
  bool PlaySound = true;
  HoverState hover;
  bool ShowSplash = false;
  bool FullScreen = false;
  bool HavePicture = false;
  bool PlayIntroMovie = false;
  std::string MovieFile;
  std::string RunOnOpen;
  std::string RunOnClose;
  bool RunOnOpenTerminal = false;
  bool RunOnCloseTerminal = false;
  // As MenuButton::commandForSystem, for RunOnOpen and RunOnClose.
  bool RunOnOpenForSystem = false;
  bool RunOnCloseForSystem = false;

  MenuButton& button(int n) { return buttons[static_cast<std::size_t>(n)]; }
  const MenuButton& button(int n) const { return buttons[static_cast<std::size_t>(n)]; }

  // What every load resets; everything else keeps what earlier menu files gave it.
  void ResetForLoad();
};

}  // namespace pennon
