// The contrast between the buttons' captions and the menu window's background, which people with
// weak sight need to read them: WCAG 2's relative luminance and contrast ratio, and the findings
// about a loaded window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/design.h"

namespace pennon {

class Form;
struct AutoMainSettings;

// The least contrast ratio WCAG 2 asks of text (level AA).
inline constexpr double kLeastContrast = 4.5;

// The relative luminance of a colour 0x00BBGGRR: its sRGB channels made linear and weighted, from
// 0 (black) to 1 (white).
double RelativeLuminance(Colour colour);

// (L1 + 0.05) / (L2 + 0.05), L1 the lighter colour's luminance: from 1 (the same) to 21.
double ContrastRatio(Colour a, Colour b);

// A colour as the toolkit writes it, as red, green and blue. A system colour (the high bit set)
// that the window uses by default takes its value in Windows' standard scheme; any other follows
// the user's scheme and has none here.
std::optional<Colour> ResolvedColour(Colour colour);

struct ContrastFinding {
  std::string message;
  std::string key;                    // the key that changes the colour
  std::vector<std::string> lineKeys;  // the keys whose last line the finding stands at
};

// The captions of the visible buttons, and their highlight colour while HighLight is on, whose
// contrast against the window's background is below kLeastContrast; none while a background
// picture lies behind them. Buttons of one colour share a finding.
std::vector<ContrastFinding> CaptionContrast(const Form& form, const AutoMainSettings& settings);

}  // namespace pennon
