/*
 * Describes the menu window as data: a banner, two columns of command buttons, the exit button,
 * the version label, a hidden movie box and two hidden menus. The table holds the starting values,
 * which the load then changes key by key through the control names. ButtonLabel and ButtonMenuItem
 * make the numbered names, and ButtonOfLabel and ButtonOfMenuItem read them back, so both sides
 * must change together.
 */
#include "mainwindow/auto_main_design.h"

#include "base/product.h"
#include "menufile/key_table.h"

namespace pennon {

std::string ButtonLabel(int button) {
  return button == kExitButton ? "exitBut1" : "cmdBut" + std::to_string(button);
}

// Meant for command buttons only; the exit button's menu item is "Exit", so callers test for
// kExitButton first.
std::string ButtonMenuItem(int button) {
  return "Command" + std::to_string(button);
}

const FormDesign& AutoMainDesign() {
  // Made once: every window of this kind is made from the same table.
  static const FormDesign design = [] {
    FormDesign form;
    form.name = "AutoMain";
    form.caption = "Pennon  Version " + std::string(kProductVersion) +
                   " - Visit us online at: " + std::string(kMakerWebAddress);
    form.width = 9000;
    form.height = 6000;
    form.border = BorderStyle::FixedSingle;
    form.start = StartPosition::CenterScreen;
    form.maxButton = false;

    ControlDesign title = LabelDesign(kTitleLabel, 0, 120, 8895, 615, "", {"Arial", 27.75});
    title.alignment = Alignment::Center;
    form.controls.push_back(title);

    const FontSpec buttonFont{"Arial", 20.25};
    // Rows are 720 apart from 960 down. Button 6 is in row 5, at 960 + 3600 = 4560; button 7
    // starts the right column in row 0, and button 12 is level with button 6.
    for (int n = 1; n <= kCommandButtonCount; ++n) {
      double left = 360, width = 3735;
      int row = n - 1;  // the six buttons of the left column
      if (n >= 7 && n <= 9) {
        left = 5160;
        row = n - 7;
      } else if (n >= 10) {
        // Further left but wider, so the right edge stays in line: 4920 + 3975 and 5160 + 3735
        // both give 8895.
        left = 4920;
        width = 3975;
        row = n - 7;  // they continue the right column under buttons 7 to 9
      }
      ControlDesign button = LabelDesign(ButtonLabel(n), left, 960 + 720 * row, width, 495,
                                         "Command Button #" + std::to_string(n), buttonFont);
      button.tabIndex = n;
      form.controls.push_back(button);
    }
    // The keyboard reaches the buttons in number order, then the exit button (also Esc), then the
    // version label.
    ControlDesign exit =
        LabelDesign(ButtonLabel(kExitButton), 6240, 5280, 2535, 495, "Exit Button #1", buttonFont);
    exit.alignment = Alignment::Right;
    exit.tabIndex = kExitButton;
    exit.isCancel = true;
    form.controls.push_back(exit);

    ControlDesign version =
        LabelDesign(kVersionLabel, 240, 5640, 3495, 255, CopyrightNotice(), {"Arial", 8.25});
    version.toolTip = "Click to display About Box, Right Click for menu.";
    version.tabIndex = kExitButton + 1;
    form.controls.push_back(version);

    // Hidden in the gap between the columns' first buttons: it spans 4200 to 5055, between button
    // 1's right edge at 4095 and button 7's left at 5160.
    ControlDesign movie = ControlAt(ControlKind::PictureBox, kMovieBox, 4200, 960, 855, 375);
    movie.visible = false;
    movie.image = "movie";
    form.controls.push_back(movie);

    // Both menus start hidden until ShowMenus=True. An item's caption starts as its control name,
    // and the button's Caption key replaces it along with the label's.
    MenuDesign file{kFileMenu, "&File", false, {}};
    for (int n = 1; n <= kCommandButtonCount; ++n)
      file.items.push_back({ButtonMenuItem(n), ButtonMenuItem(n), true});
    file.items.push_back({"", "", true});
    file.items.push_back({"Exit", "E&xit", true});
    form.menus.push_back(file);

    // The item names are the ones HelpClick compares. The version label's right click and KeyDown
    // pop this menu up by its name.
    form.menus.push_back(MenuDesign{kHelpMenu,
                                    "&Help",
                                    false,
                                    {{"About", "About Pennon", true},
                                     {"VisitOnline", "Visit Quillmark Online", true},
                                     {"", "", true},
                                     {"AboutCD", "About This CD", true}}});
    return form;
  }();
  return design;
}

}  // namespace pennon
