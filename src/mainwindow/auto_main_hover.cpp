// Hover feedback: highlight, underline and sounds once per visit, reset over the background.
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"

namespace pennon {

// The sound and the highlight have separate flags, because sounds may be off while highlighting is
// on. Both flags are shared by all buttons and the version label and are cleared by
// BackgroundMove, so a visit lasts until the pointer crosses the background.
void AutoMain::ButtonHover(int n) {
  const MenuButton& record = settings_.button(n);
  HoverState& hover = settings_.hover;
  settings_.CurrentSound = record.oversound;
  if (!hover.OverSoundPlayed && settings_.PlaySound) {
    platform_.sound.PlaySoundFile(settings_.CurrentSound, kSndAsync);
    hover.OverSoundPlayed = true;
  }
  if (hover.HighlightShown) return;
  const std::string label = ButtonLabel(n);
  if (settings_.HighLight) SetColour(label, record.highcolor);
  if (settings_.UnderLine) form_->SetUnderline(label, true);
  hover.HighlightShown = true;
}

void AutoMain::ButtonRelease(int n) {
  // Puts the highlight colour on again, as ClickFeedback sets the label to its normal colour.
  if (settings_.HighLight) SetColour(ButtonLabel(n), settings_.button(n).highcolor);
}

void AutoMain::BackgroundMove() {
  HoverState& hover = settings_.hover;
  hover.HighlightShown = false;
  hover.OverSoundPlayed = false;
  // The flag keeps later moves from starting the loop over again.
  if (!hover.BgSoundStarted) {
    platform_.sound.PlaySoundFile(settings_.BgSoundFile, kSndLoop);
    hover.BgSoundStarted = true;
  }
  // Every button is reset, since the hover state does not record which one was highlighted.
  for (int n = 1; n <= kButtonCount; ++n) {
    const std::string label = ButtonLabel(n);
    SetColour(label, settings_.button(n).color);
    if (settings_.UnderLine) form_->SetUnderline(label, false);
  }
  ResetVersionLabel();
}

// Uses a fixed sound and colour and does not consult the PlaySound, HighLight or UnderLine
// settings.
void AutoMain::VersionHover() {
  HoverState& hover = settings_.hover;
  settings_.CurrentSound = "over.wav";
  if (!hover.OverSoundPlayed) {
    platform_.sound.PlaySoundFile(settings_.CurrentSound, kSndAsync);
    hover.OverSoundPlayed = true;
  }
  if (!hover.HighlightShown) {
    form_->SetForeColor(kVersionLabel, kHighlightBlue);
    form_->SetUnderline(kVersionLabel, true);
    hover.HighlightShown = true;
  }
}

void AutoMain::VersionRelease() {
  form_->SetForeColor(kVersionLabel, kHighlightBlue);
}

// Changes only the look. The hover flags stay set, so after a click the label is not highlighted
// again until the pointer has crossed the background.
void AutoMain::ResetVersionLabel() {
  form_->SetForeColor(kVersionLabel, 0);
  form_->SetUnderline(kVersionLabel, false);
}

}  // namespace pennon
