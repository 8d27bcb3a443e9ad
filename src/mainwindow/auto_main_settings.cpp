#include "mainwindow/auto_main_settings.h"

#include <utility>

namespace pennon {

void AutoMainSettings::ResetForLoad() {
  for (MenuButton& b : buttons) {
    MenuButton fresh;
    fresh.command = std::move(b.command);
    fresh.terminal = b.terminal;
    b = std::move(fresh);
  }
  CurrentSound = "over.wav";
  UnderLine = true;
  HighLight = false;
  PlaySound = true;
  hover.HighlightShown = false;
  RunOnOpenForSystem = false;
  RunOnCloseForSystem = false;
}

}  // namespace pennon
