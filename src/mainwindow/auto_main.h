// The menu window: its settings, its window object and one handler per control event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/auto_run_state.h"
#include "mainwindow/auto_main_settings.h"
#include "menufile/key_table.h"
#include "platform/platform.h"

namespace pennon {

// The version label's highlight colour.
inline constexpr Colour kHighlightBlue = 16711680;

// The other windows the menu window shows.
struct AutoMainPeers {
  Form& splash;
  Form& about;
  Form& aboutCD;
};

class AutoMain : public FormEvents {
 public:
  AutoMain(const Platform& platform, AutoRunState& autoRun, AutoMainPeers peers);

  Form& form() { return *form_; }
  const AutoMainSettings& settings() const { return settings_; }

  // Events, routed by control name to the handlers below.
  void Load() override;
  void Resize() override;
  void MouseMove(std::string_view control) override;
  void MouseDown(std::string_view control, int button) override;
  void MouseUp(std::string_view control, int button) override;
  void Click(std::string_view control) override;
  void DblClick(std::string_view control) override;
  void KeyDown(std::string_view control, Key key) override;

 private:
  // Load (auto_main_load.cpp).
  void ApplyItem(std::string_view item);
  void PrepareButtonSounds();
  void ApplyWindowKey(const KeyMatch& match);
  void ApplyFrameKey(WindowKey key, const std::string& v);
  void ApplyBannerKey(WindowKey key, const std::string& v);
  void ApplyWelcomeKey(WindowKey key, const std::string& v);
  void ApplyFeedbackKey(WindowKey key, const std::string& v);
  void ApplyStartKey(WindowKey key, const std::string& v);
  void ApplyOpenCloseKey(WindowKey key, const std::string& v);
  void ApplyButtonKey(const KeyMatch& match);
  void SetMeasure(std::string_view control, Prop prop, double twips);
  void SetFontSize(std::string_view control, std::string_view value);
  // Hides a command button and its File menu twin, as "visible=False" does.
  void HideButton(int button);
  void SetColour(std::string_view control, std::string_view value);
  void StartSequence();

  // Hover (auto_main_hover.cpp).
  void ButtonHover(int n);
  void ButtonRelease(int n);
  void BackgroundMove();
  void VersionHover();
  void VersionRelease();
  void ResetVersionLabel();

  // Commands and exit (auto_main_commands.cpp, auto_main_exit.cpp).
  void ClickFeedback(int n);
  void ButtonClick(int n);
  void ExitButtonClick();
  void ExitMenuClick();
  void LaunchCloseCommand();

  // Version label and Help menu (auto_main_help.cpp).
  void VersionMouseDown(int button);
  void VersionClick();
  void HelpClick(std::string_view item);

  // The movie box (start_sequence.cpp).
  void MovieBoxDblClick();

  Platform platform_;
  AutoRunState& autoRun_;
  AutoMainPeers peers_;
  AutoMainSettings settings_;
  std::unique_ptr<Form> form_;
};

// The button a control name stands for: a label ("cmdBut3", "exitBut1" is 13) or a File menu
// item ("Command3").
std::optional<int> ButtonOfLabel(std::string_view control);
std::optional<int> ButtonOfMenuItem(std::string_view control);

}  // namespace pennon
