#include "caption_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "checker_text.h"
#include "diagnostic.h"
#include "mainwindow/auto_main_design.h"
#include "mainwindow/auto_main_settings.h"
#include "menufile/conversions.h"
#include "menufile/key_table.h"
#include "platform/form.h"

namespace pennon {
namespace {

constexpr Colour kSystemBit = 0x80000000;

// The system colours the menu window uses by default: its background, and the text of a caption
// without a colour of its own (as the window model reports it).
struct SystemColour {
  Colour value;
  Colour standard;  // in Windows' standard scheme
  const char* name;
};
constexpr std::array<SystemColour, 2> kSystemColours = {{
    {0x8000000F, 0xF0F0F0, "the system's face colour"},
    {0x80000012, 0x000000, "the system's button text colour"},
}};

double LinearChannel(Colour colour, int shift) {
  const double c = static_cast<double>((colour >> shift) & 0xFF) / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::string SixHexDigits(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return text;
}

// "&H6E6E6E (#6E6E6E)": as a menu file writes it, then as red, green and blue; a system colour
// by its name, with its value in the standard scheme.
std::string Describe(Colour colour, Colour resolved) {
  const std::string rgb =
      "#" + SixHexDigits(((resolved & 0xFF) << 16) | (resolved & 0xFF00) | (resolved >> 16));
  for (const SystemColour& system : kSystemColours) {
    if (system.value == colour) {
      return std::string(system.name) + " (" + rgb + " in Windows' standard scheme)";
    }
  }
  return "&H" + SixHexDigits(resolved) + " (" + rgb + ")";
}

// Less than kLeastContrast shown to one decimal must not read as 4.5, so the ratio is cut, not
// rounded.
std::string RatioText(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f:1", std::floor(ratio * 10) / 10);
  return text;
}

// The visible buttons by the colour they show, in the order of their first button.
using ColourGroups = std::vector<std::pair<Colour, std::vector<int>>>;

void AddToGroup(ColourGroups& groups, Colour colour, int button) {
  const auto it = std::ranges::find(groups, colour, &ColourGroups::value_type::first);
  if (it != groups.end()) {
    it->second.push_back(button);
  } else {
    groups.push_back({colour, {button}});
  }
}

// What a colour of the buttons is for, and how a finding about it reads.
struct ColourUse {
  const char* what;       // "caption colour"
  const char* when;       // after the buttons: when they show it, or nothing
  ButtonField field;      // the key that sets it
  const char* orElse;     // another way out, after that key
  const char* switchKey;  // the key that makes the colour matter, or none
};

void FindLowContrast(const ColourGroups& groups, const ColourUse& use, Colour backValue,
                     std::vector<ContrastFinding>& findings) {
  const Colour back = *ResolvedColour(backValue);
  const std::string way = ContrastRatio(0, back) >= kLeastContrast ? "darker" : "lighter";
  for (const auto& [colour, buttons] : groups) {
    const std::optional<Colour> resolved = ResolvedColour(colour);
    if (!resolved) continue;  // the user's scheme decides it
    const double ratio = ContrastRatio(*resolved, back);
    if (ratio >= kLeastContrast) continue;
    const std::string key = ButtonKeyText(buttons.front(), use.field);
    std::string message = "the " + std::string(use.what) + " " + Describe(colour, *resolved) +
                          " of " + ButtonList(buttons) + use.when + " has a contrast ratio of " +
                          RatioText(ratio) + " against the window's background, " +
                          Describe(backValue, back);
    message +=
        ": WCAG 2 asks at least 4.5:1 of text so that people with weak sight can read it; "
        "choose a " +
        way + " colour with " + key + use.orElse;
    ContrastFinding finding{std::move(message), key, {key}};
    if (use.switchKey) finding.lineKeys.push_back(use.switchKey);
    findings.push_back(std::move(finding));
  }
}

}  // namespace

double RelativeLuminance(Colour colour) {
  return 0.2126 * LinearChannel(colour, 0) + 0.7152 * LinearChannel(colour, 8) +
         0.0722 * LinearChannel(colour, 16);
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<Colour> ResolvedColour(Colour colour) {
  if ((colour & kSystemBit) == 0) return colour & 0xFFFFFF;
  for (const SystemColour& system : kSystemColours) {
    if (system.value == colour) return system.standard;
  }
  return std::nullopt;
}

std::vector<ContrastFinding> CaptionContrast(const Form& form, const AutoMainSettings& settings) {
  // The buttons are transparent labels: a picture shows through them, and no one colour is
  // behind their text.
  if (!PropText(form.Get("", Prop::Picture)).empty()) return {};
  ColourGroups captions, highlights;
  for (int n = 1; n <= kButtonCount; ++n) {
    if (!form.GetBool(ButtonLabel(n), Prop::Visible)) continue;
    AddToGroup(captions, static_cast<Colour>(form.GetNumber(ButtonLabel(n), Prop::ForeColor)), n);
    // A highlight colour that is no number is an error of the file's own, reported there.
    const std::string& highText = settings.buttons[static_cast<std::size_t>(n)].highcolor;
    Colour high = 0;
    const bool number =
        settings.HighLight && !Attempt([&] { high = static_cast<Colour>(ToLongStrict(highText)); });
    if (number) AddToGroup(highlights, high, n);
  }
  const Colour back = form.Design().backColour.value_or(kSystemColours[0].value);
  std::vector<ContrastFinding> findings;
  FindLowContrast(captions, {"caption colour", "", ButtonField::Color, "", nullptr}, back,
                  findings);
  FindLowContrast(highlights,
                  {"highlight colour", ", shown under the pointer,", ButtonField::HighColor,
                   " or write HighLight=False", "HighLight="},
                  back, findings);
  return findings;
}

}  // namespace pennon
