/*
 * Examines the menu window in the state the running program left it and adds what it finds to the
 * tree's diagnostics. The checker first notes on which line each key of the menu file stands, then
 * is called back from the program run while the form still exists. Visible labels pass one by one
 * through the caption, placement and fit checks; contrast and default sounds follow for the window
 * as a whole. Positions are compared in twips, and a warning points at the last line in the file
 * that has a say in the problem.
 */
#include "window_check.h"

#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "caption_contrast.h"
#include "checker_text.h"
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"
#include "medium_reference.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "platform/window_rules.h"
#include "program_run.h"
#include "referenced_file.h"
#include "startup/program.h"

namespace pennon {
namespace {

// A window key's text, "=" included, as the diagnostics name it.
std::string Key(WindowKey key) {
  return std::string(WindowKeyText(key));
}

// A twip is 1/1440 inch, so 15 go to a pixel at 96 dots per inch. The three sizes below are in
// pixels and must be multiplied by this before they meet a form's numbers.
constexpr double kTwipsPerPixel = 15;
constexpr double kBorderPixels = kFrameBorderPixels;
constexpr double kCaptionPixels = kFrameCaptionPixels;
constexpr double kMenuBarPixels = 20;

// A label an author places, with the keys that place, size and fill it.
struct PlacedLabel {
  std::string control;
  int button = 0;  // 0: the banner
  std::string who;
  // Each holds the key's text with its "=", so a message can append a value and show a complete
  // item to write.
  std::string caption, left, top, width, height, fontSize;  // keys
};

// The banner comes first, then the buttons in rising order. CaptionWarnings depends on that order
// to find the exit button at the end of its list.
std::vector<PlacedLabel> PlacedLabels() {
  std::vector<PlacedLabel> labels = {{kTitleLabel, 0, "the banner", Key(WindowKey::BigBanText),
                                      Key(WindowKey::TitleLeft), Key(WindowKey::TitleTop),
                                      Key(WindowKey::TitleWidth), Key(WindowKey::TitleHeight),
                                      Key(WindowKey::TitleFontSize)}};
  for (int n = 1; n <= kButtonCount; ++n) {
    auto key = [n](ButtonField field) { return ButtonKeyText(n, field); };
    labels.push_back(
        {ButtonLabel(n), n, n == kExitButton ? "the exit button" : "button " + std::to_string(n),
         key(ButtonField::Caption), key(ButtonField::Left), key(ButtonField::Top),
         key(ButtonField::Length), key(ButtonField::Height), key(ButtonField::FontSize)});
  }
  return labels;
}

// The line of the last item with each key in the file.
std::map<std::string, int> KeyLines(DiscRunTime& disc, const std::string& path) {
  std::map<std::string, int> lines;
  MenuItemReader reader(disc);
  Attempt([&] {
    reader.OpenMenuFile(path);
    do {
      const std::string_view item = reader.NextItem();
      if (const std::optional<KeyMatch> m = MatchKey(item))
        lines[std::string(m->key)] = reader.ItemLine();
    } while (!reader.AtEndOfFile());
    reader.CloseMenuFile();
  });
  return lines;
}

// Rounds to a whole number, since the result is printed as a value to copy into the menu file.
std::string Twips(double value) {
  return std::to_string(static_cast<long long>(std::lround(value)));
}

// The label's state in the loaded window.
struct LabelState {
  std::string caption;
  bool visible = false;
  double left = 0, top = 0, width = 0, height = 0;
  FontSpec font;
};

// In twips also while the window's scale mode is pixels (a movie box sets it so).
LabelState StateOf(const Form& form, const std::string& control) {
  // The empty control name addresses the form itself. In pixel mode a label at 100 is reported at
  // 1500 twips; otherwise the numbers pass unchanged. The font size is in points and is not
  // scaled.
  const double unit =
      static_cast<int>(form.GetNumber("", Prop::ScaleMode)) == kScalePixels ? kTwipsPerPixel : 1;
  LabelState s;
  s.caption = PropText(form.Get(control, Prop::Caption));
  s.visible = PropBool(form.Get(control, Prop::Visible));
  s.left = form.GetNumber(control, Prop::Left) * unit;
  s.top = form.GetNumber(control, Prop::Top) * unit;
  s.width = form.GetNumber(control, Prop::Width) * unit;
  s.height = form.GetNumber(control, Prop::Height) * unit;
  s.font.name = PropText(form.Get(control, Prop::FontName));
  s.font.size = form.GetNumber(control, Prop::FontSize);
  s.font.bold = form.GetBool(control, Prop::FontBold);
  s.font.underline = form.GetBool(control, Prop::FontUnderline);
  return s;
}

// Visible buttons that show no caption of the author's: how one, several and the exit button are
// shown, and what that does to the people who use the menu.
struct CaptionFault {
  // Receives the button's number, which the design-time caption repeats; the texts for several
  // buttons and for the exit button are fixed.
  std::function<std::string(int)> one;
  std::string many;
  std::string exit;
  std::string why;
};

const CaptionFault kDesignCaption = {
    [](int button) {
      return " is shown with its design-time caption 'Command Button #" + std::to_string(button) +
             "'";
    },
    " are shown with the design-time captions 'Command Button #N'",
    " is shown with its design-time caption 'Exit Button #1'", ""};

const CaptionFault kBlankCaption = {
    [](int) { return std::string(" is shown with a blank caption"); },
    " are shown with blank captions", " is shown with a blank caption",
    ", so a screen reader announces a push button without a name and the keyboard's focus mark "
    "frames nothing"};

// Empty, or only blanks, tabs and no-break spaces: nothing to read or to see.
bool IsBlank(std::string_view caption) {
  while (!caption.empty()) {
    if (caption.front() == ' ' || caption.front() == '\t') {
      caption.remove_prefix(1);
    } else if (caption.starts_with("\xC2\xA0")) {
      // A no-break space takes two bytes in UTF-8, and both must go together.
      caption.remove_prefix(2);
    } else {
      return false;
    }
  }
  return true;
}

// Holds what the checks of one menu file share. Findings go straight into the caller's tree, while
// the file's entry is kept as a copy. The constructor fills the line table from that copy, so
// file_ must stay declared before lines_: members are initialised in the order of their
// declaration.
class WindowChecker {
 public:
  WindowChecker(TreeReport& tree, std::size_t file, DiscRunTime& disc)
      : tree_(tree), file_(tree.files[file]), disc_(disc), lines_(KeyLines(disc, file_.path)) {}

  // Leaves without a finding when the form is not loaded. The outer size is stored before the loop
  // because Placement needs it to work out a larger window. Faulty captions are gathered over the
  // whole loop, so that many buttons with the same fault share one warning.
  void Check(Program& program, const MeasureCaption& measure) {
    Form& form = program.autoMain().form();
    if (!form.Loaded()) return;
    outerWidth_ = form.GetNumber("", Prop::Width);
    outerHeight_ = form.GetNumber("", Prop::Height);
    const FormDesign& design = form.Design();
    const bool fullScreen =
        static_cast<int>(form.GetNumber("", Prop::WindowState)) == kStateMaximised;
    const ClientArea client =
        ClientAreaOf(outerWidth_, outerHeight_, form.GetBool(kFileMenu, Prop::Visible));
    std::vector<int> designCaptions, blankCaptions;
    for (const PlacedLabel& label : PlacedLabels()) {
      const LabelState state = StateOf(form, label.control);
      if (!state.visible) continue;
      if (label.button != 0 && HasDesignCaption(label, state, design)) {
        designCaptions.push_back(label.button);
      }
      if (label.button != 0 && IsBlank(state.caption)) blankCaptions.push_back(label.button);
      // The client area is computed for a window in normal state, so positions in a maximised
      // window are not judged by it.
      if (!fullScreen) Placement(label, state, client);
      // An empty measure function means that no fonts are at hand, and the fit is then not
      // checked.
      if (measure && !state.caption.empty()) Fit(label, state, measure);
    }
    CaptionWarnings(designCaptions, kDesignCaption);
    CaptionWarnings(blankCaptions, kBlankCaption);
    for (const ContrastFinding& f : CaptionContrast(form, program.autoMain().settings())) {
      Warn(LineOf(f.lineKeys), f.message, f.key);
    }
    DefaultSounds(program, form);
  }

 private:
  int LineOf(const std::vector<std::string>& keys) const {
    int line = 0;
    for (const std::string& key : keys) {
      if (const auto it = lines_.find(key); it != lines_.end()) line = std::max(line, it->second);
    }
    return std::max(line, 1);
  }
  void Warn(int line, std::string message, std::string key) {
    tree_.diagnostics.push_back(
        {file_.display, line, 1, Severity::Warning, std::move(message), std::move(key)});
  }

  // Compares the caption now shown with the one in the form's design, so an author who writes the
  // design-time text out gets the same answer. A control that the design does not list counts as
  // having none.
  static bool HasDesignCaption(const PlacedLabel& label, const LabelState& state,
                               const FormDesign& design) {
    for (const ControlDesign& control : design.controls) {
      if (control.name == label.control) return control.caption == state.caption;
    }
    return false;
  }

  // One warning for the command buttons, one for the exit button, which cannot be hidden.
  void CaptionWarnings(std::vector<int> buttons, const CaptionFault& fault) {
    // Looking at the back is enough because the numbers arrive in rising order; this also relies
    // on the exit button having the highest number.
    const bool exit = !buttons.empty() && buttons.back() == kExitButton;
    if (exit) buttons.pop_back();
    if (!buttons.empty()) {
      // The first button in the list supplies the keys for the example, the line and the
      // diagnostic, even when the warning covers several.
      const std::string caption = ButtonKeyText(buttons.front(), ButtonField::Caption);
      const bool one = buttons.size() == 1;
      Warn(LineOf({caption}),
           ButtonList(buttons) + (one ? fault.one(buttons.front()) : fault.many) + fault.why +
               (one ? ": give it" : ": give each") + " a caption with " + caption +
               " or hide it with " + ButtonKeyText(buttons.front(), ButtonField::Visible) + "False",
           caption);
    }
    if (exit) {
      const std::string caption = ButtonKeyText(kExitButton, ButtonField::Caption);
      Warn(LineOf({caption}),
           "the exit button" + fault.exit + fault.why + ": give it a caption with " + caption,
           caption);
    }
  }

  // Collects every change that would bring the label inside and reports them in one warning. In a
  // client area of 9510 x 6765 twips inside a window 7200 high, a label at top 6500 with height
  // 500 ends at 7000. The ways out are top 6265, height 265 or a window height of 7435.
  void Placement(const PlacedLabel& label, const LabelState& s, const ClientArea& client) {
    const double right = s.left + s.width, bottom = s.top + s.height;
    // A label that merely touches an edge from outside shows nothing, so equality counts as wholly
    // outside.
    const bool wholly =
        s.left >= client.width || s.top >= client.height || right <= 0 || bottom <= 0;
    std::vector<std::string> fixes;
    std::string key;  // of the first way out
    auto fix = [&](const std::string& text, const std::string& fixKey) {
      fixes.push_back(text);
      // The diagnostic carries the key of the first way out, so the order of the calls below
      // decides which key that is.
      if (key.empty()) key = fixKey;
    };
    // Moving up helps only a label that is no taller than the client area; for a taller one the
    // new top would be negative.
    if (bottom > client.height && s.height <= client.height) {
      fix("move it up with " + label.top + Twips(client.height - s.height), label.top);
    }
    // Shortening needs a top edge inside the client area, or the height left over would be zero or
    // less.
    if (bottom > client.height && s.top >= 0 && s.top < client.height) {
      fix("make it shorter with " + label.height + Twips(client.height - s.top), label.height);
    }
    if (s.top < 0) fix("move it down with " + label.top + "0", label.top);
    if (right > client.width && s.width <= client.width) {
      fix("move it left with " + label.left + Twips(client.width - s.width), label.left);
    }
    if (right > client.width && s.left >= 0 && s.left < client.width) {
      fix("make it narrower with " + label.width + Twips(client.width - s.left), label.width);
    }
    if (s.left < 0) fix("move it right with " + label.left + "0", label.left);
    // This applies to any label that runs past the bottom, so there is a way out even when moving
    // and shortening are both ruled out. The window grows by exactly the part that sticks out.
    if (bottom > client.height) {
      fix("make the window taller with " + Key(WindowKey::MeHeight) +
              Twips(outerHeight_ + bottom - client.height),
          Key(WindowKey::MeHeight));
    }
    if (right > client.width) {
      fix("make the window wider with " + Key(WindowKey::MeWidth) +
              Twips(outerWidth_ + right - client.width),
          Key(WindowKey::MeWidth));
    }
    // Crossing any of the four edges adds at least one entry, so an empty list means the label
    // lies inside.
    if (fixes.empty()) return;
    std::string how;
    for (std::size_t i = 0; i < fixes.size(); ++i) {
      // Two entries read "a, or b" and three read "a, b, or c".
      how += (i == 0 ? "" : i + 1 == fixes.size() ? ", or " : ", ") + fixes[i];
    }
    // ShowMenus= belongs to these keys because a visible menu bar takes height from the client
    // area.
    Warn(LineOf({label.left, label.top, label.width, label.height, Key(WindowKey::MeHeight),
                 Key(WindowKey::MeWidth), Key(WindowKey::ShowMenus)}),
         label.who + " lies " + (wholly ? "wholly" : "partly") +
             " outside the window's client area of " + Twips(client.width) + " x " +
             Twips(client.height) + " twips (it spans " + Twips(s.left) + " to " + Twips(right) +
             " across and " + Twips(s.top) + " to " + Twips(bottom) + " down): " + how,
         key);
  }

  void Fit(const PlacedLabel& label, const LabelState& s, const MeasureCaption& measure) {
    // Half a twip absorbs rounding in both directions, and the height gets a pixel more: a label
    // 300 twips high accepts a caption that needs up to 315.5.
    const CaptionExtent needed = measure(s.font, s.caption, s.width);
    // A pixel of the last line's box may go: it is the space below the descenders.
    if (needed.width <= s.width + 0.5 && needed.height <= s.height + kTwipsPerPixel + 0.5) return;
    Warn(LineOf({label.caption, label.fontSize, label.width, label.height}),
         label.who + "'s caption " + Quoted(s.caption) + " does not fit its label: in " +
             s.font.name + " " + FormatPropValue(PropValue(s.font.size)) + " pt it needs " +
             Twips(needed.width) + " x " + Twips(needed.height) + " twips, the label is " +
             Twips(s.width) + " x " + Twips(s.height) + "; make the font smaller (" +
             label.fontSize + "), the label larger (" + label.width + ", " + label.height +
             ") or the caption shorter",
         label.caption);
  }

  // Reports the sounds that buttons use by default, once per sound and not once per button.
  // Nothing is checked while sounds are off.
  void DefaultSounds(Program& program, const Form& form) {
    const AutoMainSettings& settings = program.autoMain().settings();
    if (!settings.PlaySound) return;
    // A freshly made button supplies the default names. A button whose sound equals one of them
    // counts as using the default, even if the author wrote that name.
    const MenuButton defaults;
    struct Use {
      // A pointer to member lets one loop treat both sounds: the same pointer reads the default
      // here and the setting of each button.
      std::string MenuButton::*sound;
      const char* what;
      ButtonField key;
    };
    for (const Use use : {Use{&MenuButton::oversound, "hover sound", ButtonField::OverSound},
                          Use{&MenuButton::clicksound, "click sound", ButtonField::ClickSound}}) {
      const std::string& name = defaults.*use.sound;
      std::vector<int> buttons;
      for (int n = 1; n <= kButtonCount; ++n) {
        // Hidden buttons are left out, and a sound that no visible button uses is skipped below.
        if (settings.button(n).*use.sound == name && form.GetBool(ButtonLabel(n), Prop::Visible)) {
          buttons.push_back(n);
        }
      }
      if (buttons.empty()) continue;
      const Reference where = Locate(disc_, name);
      // A default sound missing from the medium gets one warning of its own, which names the
      // buttons and three ways out. The continue then keeps CheckNamedFile from reporting the same
      // file again.
      if (where.place == Place::Medium && where.file.presence == Presence::Missing) {
        Warn(LineOf({Key(WindowKey::PlaySound)}),
             "the default " + std::string(use.what) + " " + Quoted(name) +
                 " is missing while sounds are on (" + ButtonList(buttons) +
                 "): put it on the medium, name another with " +
                 ButtonKeyText(buttons.front(), use.key) + " or write PlaySound=False",
             Key(WindowKey::PlaySound));
        continue;
      }
      for (const Finding& f : CheckNamedFile(disc_, FileUse::Sound,
                                             "the default " + std::string(use.what), name, name)) {
        // Built by hand and not through Warn, because the finding brings its own severity.
        tree_.diagnostics.push_back({file_.display, LineOf({Key(WindowKey::PlaySound)}), 1,
                                     f.severity, f.message, Key(WindowKey::PlaySound)});
      }
    }
  }

  TreeReport& tree_;
  TreeFile file_;
  DiscRunTime& disc_;
  std::map<std::string, int> lines_;
  double outerWidth_ = 0;
  double outerHeight_ = 0;
};

}  // namespace

// Borders count twice in each direction. An outer size of 9600 x 7200 leaves 9510 x 6765 twips
// without menus; the menu bar takes 300 more from the height.
ClientArea ClientAreaOf(double outerWidth, double outerHeight, bool menusShown) {
  return {outerWidth - 2 * kBorderPixels * kTwipsPerPixel,
          outerHeight - (2 * kBorderPixels + kCaptionPixels + (menusShown ? kMenuBarPixels : 0)) *
                            kTwipsPerPixel};
}

void CheckLoadedWindow(TreeReport& tree, std::size_t file, DiscRunTime& disc,
                       const MeasureCaption& measure) {
  WindowChecker checker(tree, file, disc);
  RunProgram(tree, file, std::nullopt, true, [&](Program& program, const ProgramRun& run) {
    // A run that stopped early may have left the window half set up, so it is not judged.
    if (!run.stopped) checker.Check(program, measure);
  });
}

}  // namespace pennon
