/*
 * Builds the disc about box from a fixed design table and fills it from the menu file at each
 * Load. The file's items replace the default credit and address, and the address ends up both as
 * the link's caption and in MakerLink, which a click on the link opens. Pointer moves switch the
 * link between plain and highlighted, and LinkHighlighted keeps the highlight and its sound to one
 * per visit. The control names in the design must match those the handlers compare.
 */
#include "about/frm_about_cd.h"

#include "base/product.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"

namespace pennon {
namespace {

constexpr const char* kMakerInfo = "MakerInfo";
constexpr const char* kLink = "MakerURLButton";
constexpr Colour kLinkBlue = 16711680;

}  // namespace

const FormDesign& FrmAboutCDDesign() {
  // Made once: every window of this kind is made from the same table.
  static const FormDesign design = [] {
    FormDesign form;
    form.name = "frmAboutCD";
    form.caption = "About This CD";
    form.width = 4680;
    form.height = 2310;
    form.clientSize = true;
    form.border = BorderStyle::FixedDialog;
    form.start = StartPosition::CenterScreen;
    form.showInTaskbar = false;
    form.minButton = false;
    form.maxButton = false;
    form.backColour = 0x00FFFFFF;
    form.icon = "disc-icon";

    // Return and Esc both press this button. Its right edge is 3720 + 855 = 4575 and its bottom
    // 1800 + 375 = 2175, inside the 4680 by 2310 window.
    ControlDesign ok = ControlAt(ControlKind::Button, "Command1", 3720, 1800, 855, 375);
    ok.caption = "Ok";
    ok.isDefault = true;
    ok.isCancel = true;
    ok.tabIndex = 1;  // after the link
    form.controls.push_back(ok);

    ControlDesign image = ControlAt(ControlKind::Image, "Image1", 120, 120, 480, 480);
    image.image = "disc-icon";
    form.controls.push_back(image);

    form.controls.push_back(
        LabelDesign("PennonInfo", 720, 120, 3855, 375, VersionTitle(), {"Arial", 12, true}));
    // The captions of this label and the link are placeholders that Load replaces.
    form.controls.push_back(
        LabelDesign(kMakerInfo, 720, 720, 3855, 615, "MakerInfo", {"Arial", 9.75}));
    ControlDesign link = LabelDesign(kLink, 720, 1320, 3855, 495, "MakerURL", {"Arial", 9.75});
    link.foreColour = 0;
    link.tabIndex = 0;
    link.focusRole = FocusRole::Link;
    form.controls.push_back(link);

    ControlDesign line = ControlAt(ControlKind::Line, "Line1", 720, 480, 4560, 480);
    line.borderColour = 0;
    line.borderWidth = 1;
    form.controls.push_back(line);
    return form;
  }();
  return design;
}

// The state is held by reference, so it must outlive the window, and a menu file switched to later
// is the one the next Load reads.
FrmAboutCD::FrmAboutCD(const Platform& platform, const AutoRunState& autoRun)
    : platform_(platform), autoRun_(autoRun) {
  form_ = platform_.ui.CreateForm(FrmAboutCDDesign(), *this);
}

void FrmAboutCD::Load() {
  // The link is drawn plain at every opening, so its first visit highlights it again.
  LinkHighlighted = false;
  MakerLink = std::string(kMakerWebAddress);
  form_->SetText(kMakerInfo, Prop::Caption, std::string(kAuthorCredit));
  // Defaults are set before the reading, so a key missing from the file leaves them in place;
  // where a key is repeated, the last one wins.
  ReadMenuFile(platform_.runTime, autoRun_.CurrentMenuFile, [this](std::string_view item) {
    const std::optional<KeyMatch> match = MatchKey(item);
    if (!match || match->isButton) return;
    if (match->windowKey == WindowKey::Maker) {
      form_->SetText(kMakerInfo, Prop::Caption, "This CD was made by " + match->value);
    } else if (match->windowKey == WindowKey::MakerURL) {
      MakerLink = match->value;
    }
  });
  // Set after the reading, so that the caption shows the same address that a click opens.
  form_->SetText(kLink, Prop::Caption, MakerLink);
}

void FrmAboutCD::MouseMove(std::string_view control) {
  if (control == kLink) {
    // An empty control name means the window's own background. Moves over the other controls, such
    // as the button or the image, leave the highlight as it is.
    LinkHover();
  } else if (control.empty() || control == kMakerInfo) {
    LinkReset();
  }
}

void FrmAboutCD::LinkHover() {
  // Pointer moves keep arriving while the pointer stays on the link; without this test each would
  // restart the sound.
  if (!LinkHighlighted) {
    form_->SetUnderline(kLink, true);
    form_->SetForeColor(kLink, kLinkBlue);
    form_->Refresh(kLink);
    platform_.sound.PlaySoundFile("over.wav", 1);
  }
  LinkHighlighted = true;
}

void FrmAboutCD::LinkReset() {
  LinkHighlighted = false;
  form_->SetForeColor(kLink, 0);
  form_->SetUnderline(kLink, false);
}

void FrmAboutCD::Click(std::string_view control) {
  if (control == "Command1") {
    form_->Unload();
  } else if (control == kLink) {
    platform_.shell.ShellOpen(*form_, kVerbOpen, MakerLink, "", platform_.runTime.ProgramFolder(),
                              1);
    platform_.sound.PlaySoundFile("click.wav", 1);
  }
}

}  // namespace pennon
