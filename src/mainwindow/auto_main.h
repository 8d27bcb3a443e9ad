// The menu window: its settings, its window object and one handler per control event.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "mainwindow/auto_main_settings.h"
#include "menufile/key_table.h"
#include "platform/platform.h"
#include "startup/auto_run.h"

namespace pennon {

class AutoMain : public FormEvents {
 public:
  AutoMain(const Platform& platform, AutoRunState& autoRun);

  Form& form() { return *form_; }
  AutoMainSettings& settings() { return settings_; }

  // Events, routed by control name to the handlers below.
  void Load() override;
  void Resize() override;

 private:
  // Load (auto_main_load.cpp).
  void ApplyItem(const std::string& item);
  void ApplyWindowKey(const KeyMatch& match);
  void ApplyButtonKey(const KeyMatch& match);
  void SetMeasure(std::string_view control, Prop prop, double twips);
  void SetFontSize(std::string_view control, std::string_view value);
  void SetColour(std::string_view control, std::string_view value);
  std::string InProgramFolder(const std::string& name);
  void StartSequence();

  Platform platform_;
  AutoRunState& autoRun_;
  AutoMainSettings settings_;
  std::unique_ptr<Form> form_;
};

}  // namespace pennon
