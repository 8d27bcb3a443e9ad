/*
 * Creates the menu window and routes its events. Control names are turned into button numbers, so
 * that a label and its File menu item reach the same handler, while the exit button, the version
 * label and the menus' fixed items are told apart by name. The handlers share the settings and
 * hover state that the load resets.
 */
#include "mainwindow/auto_main.h"

#include <charconv>

#include "mainwindow/auto_main_design.h"

namespace pennon {
namespace {

// Gives a number only when the whole rest of the name is one from 1 to kCommandButtonCount:
// "cmdBut3" gives 3, while "cmdBut", "cmdBut0" and "cmdBut3x" give nothing.
std::optional<int> NumberAfter(std::string_view control, std::string_view prefix) {
  if (control.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = control.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 ||
      n > kCommandButtonCount) {
    return std::nullopt;
  }
  return n;
}

}  // namespace

std::optional<int> ButtonOfLabel(std::string_view control) {
  if (control == "exitBut1") return kExitButton;
  return NumberAfter(control, "cmdBut");
}

std::optional<int> ButtonOfMenuItem(std::string_view control) {
  return NumberAfter(control, "Command");
}

// The state and the peer windows are held by reference and must outlive this window.
AutoMain::AutoMain(const Platform& platform, AutoRunState& autoRun, AutoMainPeers peers)
    : platform_(platform), autoRun_(autoRun), peers_(peers) {
  form_ = platform_.ui.CreateForm(AutoMainDesign(), *this);
}

void AutoMain::Resize() {
  const int state = static_cast<int>(form_->GetNumber("", Prop::WindowState));
  // A minimised window is left alone, since setting its state here would bring it back up. Any
  // other state is forced to the one the FullScreen setting asks for.
  if (state == kStateMinimised) return;
  form_->SetNumber("", Prop::WindowState, settings_.FullScreen ? kStateMaximised : kStateNormal);
}

void AutoMain::MouseMove(std::string_view control) {
  if (control.empty()) {
    BackgroundMove();
  } else if (control == kVersionLabel) {
    VersionHover();
  } else if (auto n = ButtonOfLabel(control)) {
    ButtonHover(*n);
  }
}

void AutoMain::MouseDown(std::string_view control, int button) {
  if (control == kVersionLabel) VersionMouseDown(button);
}

void AutoMain::MouseUp(std::string_view control, int /*button*/) {
  if (control == kVersionLabel) {
    VersionRelease();
  } else if (auto n = ButtonOfLabel(control)) {
    ButtonRelease(*n);
  }
}

void AutoMain::Click(std::string_view control) {
  // Tested before ButtonOfLabel, which also knows this name and would send the exit button to
  // ButtonClick as an ordinary command.
  if (control == "exitBut1") {
    ExitButtonClick();
  } else if (control == "Exit") {
    ExitMenuClick();
  } else if (auto n = ButtonOfLabel(control)) {
    ButtonClick(*n);
  } else if (auto item = ButtonOfMenuItem(control)) {
    ButtonClick(*item);
  } else if (control == kVersionLabel) {
    VersionClick();
  } else {
    // Whatever name is left comes here; HelpClick acts on its three items and ignores the rest.
    HelpClick(control);
  }
}

void AutoMain::DblClick(std::string_view control) {
  if (control == kMovieBox) MovieBoxDblClick();
}

}  // namespace pennon
