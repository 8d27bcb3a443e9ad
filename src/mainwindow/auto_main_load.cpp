// The menu window's load: reset, debug warning, the reading pass applying each key in file order,
// then the start sequence.
#include <set>
#include <string>

#include "base/path_rules.h"
#include "base/product.h"
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"
#include "mainwindow/machine_conditions.h"
#include "menufile/conversions.h"
#include "menufile/menu_item_reader.h"
#include "menufile/value_syntax.h"

namespace pennon {
namespace {

// A command key's value: the running system's own command (a key for one system) goes before the
// plain one wherever either stands, for the load that gives it; another system's is left aside.
void TakeCommand(std::string& command, bool& forSystem, std::optional<OperatingSystem> keySystem,
                 OperatingSystem running, const std::string& value) {
  if (!keySystem) {
    if (!forSystem) command = value;
  } else if (*keySystem == running) {
    command = value;
    forSystem = true;
  }
}

}  // namespace

void AutoMain::Load() {
  form_->Hide();
  settings_.ResetForLoad();
  if (autoRun_.DebugMode) {
    platform_.ui.MsgBox("Debug Mode Is On. Remember to turn it off when you are done", kMbStop,
                        "Pennon Debug Warning");
  }
  ReadMenuFile(platform_.runTime, autoRun_.CurrentMenuFile,
               [this](std::string_view item) { ApplyItem(item); });
  PrepareButtonSounds();
  StartSequence();
}

// The buttons' sounds are read ahead while the window opens, so that the first hover plays at
// once.
void AutoMain::PrepareButtonSounds() {
  if (!settings_.PlaySound) return;
  std::set<std::string> files;
  for (int n = 1; n <= kButtonCount; ++n) {
    files.insert(settings_.button(n).oversound);
    files.insert(settings_.button(n).clicksound);
  }
  for (const std::string& file : files) {
    if (!file.empty()) platform_.sound.PrepareSoundFile(file);
  }
}

void AutoMain::ApplyItem(std::string_view item) {
  if (IsComment(item)) return;
  const std::optional<KeyMatch> match = MatchKey(item);
  if (!match) {
    if (autoRun_.DebugMode) {
      platform_.ui.MsgBox("Error in code, check sdk\r\nError: " + std::string(item), kMbStop,
                          "SDK Error");
    }
    return;
  }
  if (match->isButton) {
    ApplyButtonKey(*match);
  } else {
    ApplyWindowKey(*match);
  }
}

void AutoMain::SetMeasure(std::string_view control, Prop prop, double twips) {
  CheckMeasure(prop, twips);
  form_->SetNumber(control, prop, twips);
}

void AutoMain::SetFontSize(std::string_view control, std::string_view value) {
  const double size = ToDoubleStrict(value);
  CheckFontSize(size);
  form_->SetNumber(control, Prop::FontSize, size);
}

void AutoMain::SetColour(std::string_view control, std::string_view value) {
  form_->SetForeColor(control, static_cast<Colour>(ToLongStrict(value)));
}

void AutoMain::HideButton(int button) {
  form_->SetBool(ButtonLabel(button), Prop::Visible, false);
  form_->SetBool(ButtonMenuItem(button), Prop::Visible, false);
}

void AutoMain::ApplyButtonKey(const KeyMatch& match) {
  MenuButton& record = settings_.button(match.button);
  const std::string label = ButtonLabel(match.button);
  const bool isCommandButton = match.button != kExitButton;
  const std::string& v = match.value;
  switch (match.field) {
    case ButtonField::Caption:
      form_->SetText(label, Prop::Caption, v);
      if (isCommandButton) form_->SetText(ButtonMenuItem(match.button), Prop::Caption, v);
      break;
    case ButtonField::Command:
    case ButtonField::WindowsCommand:
    case ButtonField::LinuxCommand:
      TakeCommand(record.command, record.commandForSystem, CommandSystem(match.field),
                  platform_.runTime.System(), v);
      break;
    case ButtonField::Systems:
      if (isCommandButton && !ShownOnSystem(v, platform_.runTime.System())) {
        HideButton(match.button);
      }
      break;
    case ButtonField::Needs:
      if (isCommandButton && !ConditionsHold(ReadConditions(v), platform_.runTime)) {
        HideButton(match.button);
      }
      break;
    case ButtonField::Length:
      SetMeasure(label, Prop::Width, Val(v));
      break;
    case ButtonField::Height:
      SetMeasure(label, Prop::Height, Val(v));
      break;
    case ButtonField::Left:
      SetMeasure(label, Prop::Left, Val(v));
      break;
    case ButtonField::Top:
      SetMeasure(label, Prop::Top, Val(v));
      break;
    case ButtonField::Color:
      SetColour(label, v);
      record.color = v;
      break;
    case ButtonField::HighColor:
      record.highcolor = v;
      break;
    case ButtonField::OverSound:
      record.oversound = v;
      break;
    case ButtonField::ClickSound:
      record.clicksound = v;
      break;
    case ButtonField::ToolTip:
      form_->SetText(label, Prop::ToolTipText, v);
      break;
    case ButtonField::FontFace:
      form_->SetText(label, Prop::FontName, v);
      break;
    case ButtonField::FontSize:
      SetFontSize(label, v);
      break;
    case ButtonField::Visible:
      if (HideSwitchActs(v) && isCommandButton) HideButton(match.button);
      break;
    case ButtonField::ExitOnClick:
      if (ExitFlagIsTrue(v)) record.exitonclick = true;
      break;
    case ButtonField::Terminal:
      record.terminal = SwitchIsTrue(v);
      break;
  }
}

// The window keys by what they set: the frame, the banner, what the load plays and shows, the
// hover's feedback, the start sequence and the commands run at opening and closing. Every key is
// routed here, so that a new key cannot be left out unnoticed.
void AutoMain::ApplyWindowKey(const KeyMatch& match) {
  const WindowKey key = match.windowKey;
  const std::string& v = match.value;
  switch (key) {
    case WindowKey::Title:
    case WindowKey::ShowMenus:
    case WindowKey::MeHeight:
    case WindowKey::MeWidth:
    case WindowKey::FullScreen:
    case WindowKey::MainHavePicture:
    case WindowKey::MainBackPicture:
      ApplyFrameKey(key, v);
      break;
    case WindowKey::TitleTop:
    case WindowKey::TitleHeight:
    case WindowKey::TitleWidth:
    case WindowKey::TitleLeft:
    case WindowKey::TitleFontFace:
    case WindowKey::TitleFontSize:
    case WindowKey::BigBanText:
    case WindowKey::BigBanColor:
    case WindowKey::BigBanAlign:
      ApplyBannerKey(key, v);
      break;
    case WindowKey::WelcomeNote:
    case WindowKey::WelcomeSound:
    case WindowKey::BgSound:
      ApplyWelcomeKey(key, v);
      break;
    case WindowKey::UnderLine:
    case WindowKey::HighLight:
    case WindowKey::PlaySound:
      ApplyFeedbackKey(key, v);
      break;
    case WindowKey::ShowSplash:
    case WindowKey::PlayIntroMovie:
    case WindowKey::MovieTop:
    case WindowKey::MovieLeft:
      ApplyStartKey(key, v);
      break;
    case WindowKey::RunOnOpen:
    case WindowKey::RunOnClose:
    case WindowKey::RunOnOpenTerminal:
    case WindowKey::RunOnCloseTerminal:
    case WindowKey::RunOnOpenWindows:
    case WindowKey::RunOnOpenLinux:
    case WindowKey::RunOnCloseWindows:
    case WindowKey::RunOnCloseLinux:
      ApplyOpenCloseKey(key, v);
      break;
    case WindowKey::SplashHeight:
    case WindowKey::SplashWidth:
    case WindowKey::SplashTextHeight:
    case WindowKey::SplashTextWidth:
    case WindowKey::SplashTextTop:
    case WindowKey::SplashTextLeft:
    case WindowKey::SplashPic:
    case WindowKey::SplashText:
    case WindowKey::Maker:
    case WindowKey::MakerURL:
    case WindowKey::MakerWeb:
      break;  // read by the splash and the disc about box
  }
}

// The window itself: its caption, menus, size, state and background picture.
void AutoMain::ApplyFrameKey(WindowKey key, const std::string& v) {
  switch (key) {
    case WindowKey::Title:
      form_->SetText("", Prop::Caption, TitleCaption(v));
      break;
    case WindowKey::ShowMenus:
      if (SwitchIsTrue(v)) {
        form_->SetBool(kFileMenu, Prop::Visible, true);
        form_->SetBool(kHelpMenu, Prop::Visible, true);
        SetMeasure("", Prop::Height, kHeightWithMenus);
      }
      break;
    case WindowKey::MeHeight:
      SetMeasure("", Prop::Height, Val(v));
      break;
    case WindowKey::MeWidth:
      SetMeasure("", Prop::Width, Val(v));
      break;
    case WindowKey::FullScreen:
      // The flag first, so that the resize the new state raises keeps the window maximised.
      if (SwitchIsTrue(v)) {
        settings_.FullScreen = true;
        form_->SetNumber("", Prop::WindowState, kStateMaximised);
      }
      break;
    case WindowKey::MainHavePicture:
      // The whole item must end with "True"; the key itself never does.
      if (HavePictureIsTrue(v)) settings_.HavePicture = true;
      break;
    case WindowKey::MainBackPicture:
      if (settings_.HavePicture) form_->LoadPicture("", InProgramFolder(platform_.runTime, v));
      break;
    default:
      break;
  }
}

// The banner label: place, font, text, colour and alignment.
void AutoMain::ApplyBannerKey(WindowKey key, const std::string& v) {
  switch (key) {
    case WindowKey::TitleTop:
      SetMeasure(kTitleLabel, Prop::Top, Val(v));
      break;
    case WindowKey::TitleHeight:
      SetMeasure(kTitleLabel, Prop::Height, Val(v));
      break;
    case WindowKey::TitleLeft:
      SetMeasure(kTitleLabel, Prop::Left, Val(v));
      break;
    case WindowKey::TitleWidth:
      if (TitleWidthIsAuto(v)) {
        SetMeasure(
            kTitleLabel, Prop::Width,
            settings_.FullScreen ? platform_.ui.ScreenWidth() : form_->GetNumber("", Prop::Width));
      } else {
        SetMeasure(kTitleLabel, Prop::Width, Val(v));
      }
      break;
    case WindowKey::TitleFontFace:
      form_->SetText(kTitleLabel, Prop::FontName, v);
      break;
    case WindowKey::TitleFontSize:
      SetFontSize(kTitleLabel, v);
      break;
    case WindowKey::BigBanText:
      form_->SetText(kTitleLabel, Prop::Caption, v);
      break;
    case WindowKey::BigBanColor:
      SetColour(kTitleLabel, v);
      break;
    case WindowKey::BigBanAlign:
      if (const std::optional<Alignment> alignment = AlignWord(v)) {
        form_->SetNumber(kTitleLabel, Prop::Alignment, static_cast<double>(*alignment));
      }
      break;
    default:
      break;
  }
}

// What the load plays and shows as it reads the file: the welcome sound, the background sound
// and the welcome note.
void AutoMain::ApplyWelcomeKey(WindowKey key, const std::string& v) {
  switch (key) {
    case WindowKey::WelcomeSound:
      if (auto file = SwitchWithFile(v)) {
        settings_.CurrentSound = *file;
        platform_.sound.PlaySoundFile(settings_.CurrentSound, kSndAsync);
      }
      break;
    case WindowKey::BgSound:
      if (auto file = SwitchWithFile(v)) {
        settings_.BgSoundFile = *file;
        platform_.sound.PlaySoundFile(settings_.BgSoundFile, kSndLoop);
      }
      break;
    case WindowKey::WelcomeNote:
      platform_.ui.MsgBox(v, kMbInformation, VersionTitle());
      break;
    default:
      break;
  }
}

// The buttons' feedback under the pointer: underline, highlight colour and sounds.
void AutoMain::ApplyFeedbackKey(WindowKey key, const std::string& v) {
  switch (key) {
    case WindowKey::UnderLine:
      settings_.UnderLine = SwitchIsTrue(v);
      break;
    case WindowKey::HighLight:
      settings_.HighLight = SwitchIsTrue(v);
      break;
    case WindowKey::PlaySound:
      settings_.PlaySound = SwitchIsTrue(v);
      break;
    default:
      break;
  }
}

// The start sequence after the load: the splash and the intro movie with its box's place.
void AutoMain::ApplyStartKey(WindowKey key, const std::string& v) {
  switch (key) {
    case WindowKey::ShowSplash:
      settings_.ShowSplash = SwitchIsTrue(v);
      break;
    case WindowKey::PlayIntroMovie:
      if (auto file = SwitchWithFile(v)) {
        settings_.MovieFile = *file;
        settings_.PlayIntroMovie = true;
      }
      break;
    case WindowKey::MovieTop:
      SetMeasure(kMovieBox, Prop::Top, Val(v));
      break;
    case WindowKey::MovieLeft:
      SetMeasure(kMovieBox, Prop::Left, Val(v));
      break;
    default:
      break;
  }
}

// The commands run as the window opens and as the program closes: the running system's own
// before the plain one, wherever either stands.
void AutoMain::ApplyOpenCloseKey(WindowKey key, const std::string& v) {
  const OperatingSystem system = platform_.runTime.System();
  switch (key) {
    case WindowKey::RunOnOpen:
    case WindowKey::RunOnOpenWindows:
    case WindowKey::RunOnOpenLinux:
      TakeCommand(settings_.RunOnOpen, settings_.RunOnOpenForSystem, CommandSystem(key), system, v);
      break;
    case WindowKey::RunOnClose:
    case WindowKey::RunOnCloseWindows:
    case WindowKey::RunOnCloseLinux:
      TakeCommand(settings_.RunOnClose, settings_.RunOnCloseForSystem, CommandSystem(key), system,
                  v);
      break;
    case WindowKey::RunOnOpenTerminal:
      settings_.RunOnOpenTerminal = SwitchIsTrue(v);
      break;
    case WindowKey::RunOnCloseTerminal:
      settings_.RunOnCloseTerminal = SwitchIsTrue(v);
      break;
    default:
      break;
  }
}

}  // namespace pennon
