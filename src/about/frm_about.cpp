#include "about/frm_about.h"

#include "base/product.h"

namespace pennon {
namespace {

ControlDesign Link(const char* name, double left, double top, double width, double height,
                   std::string caption, std::string target, int tabIndex) {
  ControlDesign c = LabelDesign(name, left, top, width, height, std::move(caption),
                                {"Tahoma", 8.25, false, true});
  c.handCursor = true;
  c.tag = std::move(target);
  c.tabIndex = tabIndex;
  c.focusRole = FocusRole::Link;
  return c;
}

ControlDesign ColourBlock(const char* name, double left, double top, double width, double height,
                          Colour colour) {
  ControlDesign c = LabelDesign(name, left, top, width, height, "", {"Tahoma", 8.25});
  c.backColour = colour;
  return c;
}

ControlDesign Rectangle(const char* name, double left, double top, double width, double height) {
  return ControlAt(ControlKind::Shape, name, left, top, width, height);
}

ControlDesign Line(const char* name, double x1, double y1, double x2, double y2, Colour colour,
                   int width) {
  ControlDesign c = ControlAt(ControlKind::Line, name, x1, y1, x2, y2);
  c.borderColour = colour;
  c.borderWidth = width;
  return c;
}

}  // namespace

const FormDesign& FrmAboutDesign() {
  // Made once: every window of this kind is made from the same table.
  static const FormDesign design = [] {
    FormDesign form;
    form.name = "frmAbout";
    form.caption = "About Pennon";
    form.width = 5625;
    form.height = 3960;
    form.clientSize = true;
    form.border = BorderStyle::FixedSingle;
    form.start = StartPosition::CenterOwner;
    form.minButton = false;
    form.maxButton = false;
    form.controlBox = false;
    form.backColour = 0x00FFFFFF;

    const std::string address(kMakerWebAddress);
    // Listed from front to back: the text box and the button lie in front of everything.
    ControlDesign warning =
        ControlAt(ControlKind::TextBox, "txtSpecialCopyright", 1080, 2640, 4455, 675);
    warning.caption = std::string(kLegalWarning);
    warning.font = {"Tahoma", 8.25};
    warning.multiLine = true;
    form.controls.push_back(warning);

    ControlDesign ok = ControlAt(ControlKind::Button, "cmdOK", 4260, 3480, 1260, 345);
    ok.caption = "OK";
    ok.font = {"Tahoma", 8.25};
    ok.isDefault = true;
    ok.isCancel = true;
    ok.tabIndex = 3;  // after the links, from top to bottom
    form.controls.push_back(ok);

    form.controls.push_back(
        LabelDesign("lblDotLine0", 0, 870, 2115, 495, "............", {"Times New Roman", 24}));
    ControlDesign title =
        LabelDesign("lblTitle", 960, 240, 3945, 480, "  Quillmark New Media", {"Tahoma", 18});
    title.foreColour = 0;
    form.controls.push_back(title);
    ControlDesign dots1 =
        LabelDesign("lblDotLine1", 4650, 255, 915, 495, ".......", {"Times New Roman", 24});
    dots1.alignment = Alignment::Right;
    form.controls.push_back(dots1);
    form.controls.push_back(
        Link("lblProduct", 1080, 2160, 1275, 195, "Quillmark Online", address, 0));
    ControlDesign url = Link("lblURL", 1080, 3600, 2175, 195, address, address, 2);
    url.foreColour = 0;
    form.controls.push_back(url);
    form.controls.push_back(Link("lblCopyright", 1080, 3375, 2175, 195, "Copyright Notice",
                                 address + "copyrite.htm", 1));
    form.controls.push_back(LabelDesign("lblInfo1", 1560, 960, 3195, 735,
                                        "Pennon " + std::string(kProductVersion),
                                        {"Tahoma", 27.75, true}));

    ControlDesign olive = Rectangle("shpRect0", 4800, 540, 615, 675);
    olive.borderColour = 0x00008080;
    olive.borderWidth = 8;
    form.controls.push_back(olive);

    ControlDesign icon = ControlAt(ControlKind::Image, "imgIcon", 360, 360, 480, 480);
    icon.image = "program-icon";
    form.controls.push_back(icon);

    form.controls.push_back(Line("Line1_1", 1080, 1845, 5655, 1845, 0x00C0C0C0, 1));
    form.controls.push_back(Line("Line1_0", 105, 1860, 5654, 1860, 0x00FFFFFF, 2));
    ControlDesign version =
        LabelDesign("lblVersion", 1080, 1980, 1410, 225, "Version: " + std::string(kProductVersion),
                    {"Tahoma", 8.25});
    version.foreColour = 0;
    form.controls.push_back(version);

    ControlDesign yellow = Rectangle("shpRect2", 5040, 120, 555, 615);
    yellow.fillColour = 0x0080FFFF;
    yellow.borderWidth = 0;
    form.controls.push_back(yellow);

    form.controls.push_back(ColourBlock("Label1", 1080, 240, 3876, 536, 0x0080C0FF));
    form.controls.push_back(ColourBlock("lblInfo4", 1080, 780, 3885, 225, 0x0080FF80));
    form.controls.push_back(ColourBlock("lblDescription", 1080, 960, 3885, 690, 0x00C0FFFF));

    ControlDesign red = Rectangle("shpRect1", 180, 180, 855, 855);
    red.borderColour = 0x008080FF;
    red.borderWidth = 16;
    form.controls.push_back(red);
    return form;
  }();
  return design;
}

FrmAbout::FrmAbout(const Platform& platform) : platform_(platform) {
  form_ = platform_.ui.CreateForm(FrmAboutDesign(), *this);
}

void FrmAbout::Click(std::string_view control) {
  if (control == "cmdOK") {
    form_->Unload();
  } else if (control == "lblProduct" || control == "lblURL" || control == "lblCopyright") {
    const std::string target = PropText(form_->Get(control, Prop::Tag));
    platform_.shell.ShellOpen(*form_, kVerbOpen, target, "", platform_.runTime.ProgramFolder(), 1);
  }
}

}  // namespace pennon
