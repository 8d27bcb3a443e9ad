#include "splash/splash.h"

#include "base/path_rules.h"
#include "base/product.h"
#include "menufile/conversions.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "menufile/value_syntax.h"

namespace pennon {
namespace {

constexpr const char* kTimer = "time";
constexpr const char* kVersion = "VersionDisplay";
constexpr const char* kText = "SplashTextDisplay";
constexpr const char* kUrl = "lblUrl";

ControlDesign CentredLabel(const char* name, double left, double top, double width, double height,
                           std::string caption, FontSpec font) {
  ControlDesign c =
      LabelDesign(name, left, top, width, height, std::move(caption), std::move(font));
  c.alignment = Alignment::Center;
  return c;
}

}  // namespace

const FormDesign& SplashDesign() {
  // Made once: every window of this kind is made from the same table.
  static const FormDesign design = [] {
    FormDesign form;
    form.name = "Splash";
    form.caption = "Splash";
    form.width = 5985;
    form.height = 6000;
    form.border = BorderStyle::None;
    form.start = StartPosition::CenterScreen;
    form.showInTaskbar = false;
    form.minButton = false;
    form.maxButton = false;
    form.controlBox = false;

    ControlDesign timer = ControlAt(ControlKind::Timer, kTimer, 0, 0, 0, 0);
    timer.interval = 4000;
    timer.enabled = true;
    form.controls.push_back(timer);

    const FontSpec small{"Arial", 11.25, true};
    form.controls.push_back(CentredLabel(kVersion, 120, 120, 5775, 375, VersionTitle(), small));
    form.controls.push_back(CentredLabel(kText, 0, 2520, 6015, 1935, "", {"Arial", 36}));
    form.controls.push_back(
        CentredLabel(kUrl, 0, 5640, 6015, 375, std::string(kMakerWebAddress), small));
    return form;
  }();
  return design;
}

Splash::Splash(const Platform& platform, const AutoRunState& autoRun,
               std::function<void()> showMain)
    : platform_(platform), autoRun_(autoRun), showMain_(std::move(showMain)) {
  form_ = platform_.ui.CreateForm(SplashDesign(), *this);
}

void Splash::Load() {
  ReadMenuFile(platform_.runTime, autoRun_.CurrentMenuFile,
               [this](std::string_view item) { ApplyItem(item); });
}

void Splash::ApplyItem(std::string_view item) {
  // Once a "ShowSplash=" line has closed the splash, the rest of the file has nothing to lay out.
  if (!form_->Loaded()) return;
  const std::optional<KeyMatch> match = MatchKey(item);
  if (!match || match->isButton) return;
  const std::string& v = match->value;
  auto measure = [&](std::string_view control, Prop prop) {
    const double twips = Val(v);
    CheckMeasure(prop, twips);
    form_->SetNumber(control, prop, twips);
  };
  switch (match->windowKey) {
    case WindowKey::ShowSplash:
      if (SwitchIsTrue(v)) {
        form_->SetBool(kTimer, Prop::Enabled, true);
      } else {
        form_->Unload();
      }
      break;
    case WindowKey::SplashHeight:
      measure("", Prop::Height);
      break;
    case WindowKey::SplashWidth:
      measure("", Prop::Width);
      break;
    case WindowKey::SplashTextHeight:
      measure(kText, Prop::Height);
      break;
    case WindowKey::SplashTextWidth:
      measure(kText, Prop::Width);
      break;
    case WindowKey::SplashTextTop:
      measure(kText, Prop::Top);
      break;
    case WindowKey::SplashTextLeft:
      measure(kText, Prop::Left);
      break;
    case WindowKey::SplashPic:
      form_->LoadPicture("", InProgramFolder(platform_.runTime, v));
      break;
    case WindowKey::SplashText:
      form_->SetText(kText, Prop::Caption, v);
      break;
    default:
      break;  // the menu window's and the disc about box's keys
  }
}

void Splash::Timer(std::string_view control) {
  if (control != kTimer) return;
  form_->Unload();
  showMain_();
}

void Splash::Click(std::string_view control) {
  if (control.empty() || control == kText || control == kVersion) form_->Unload();
}

}  // namespace pennon
