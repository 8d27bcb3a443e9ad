#include "mainwindow/auto_main_settings.h"

namespace pennon {

void AutoMainSettings::ResetForLoad() {
  for (MenuButton& b : buttons) {
    const std::string command = b.command;
    b = MenuButton{};
    b.command = command;
  }
  CurrentSound = "over.wav";
  SoundFlags = 1;
  BgSoundFlags = 8;
  UnderLine = true;
  HighLight = false;
  PlaySound = true;
  hover.HighlightShown = false;
}

}  // namespace pennon
