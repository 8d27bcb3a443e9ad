// Properties of forms, controls and menu items, read and written by name through a Form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pennon {

enum class Prop {
  Caption,
  Left,
  Top,
  Width,
  Height,
  ForeColor,
  FontName,
  FontSize,
  FontBold,
  FontUnderline,
  ToolTipText,
  Visible,
  Alignment,
  Tag,
  WindowState,  // a form's: 0 normal, 1 minimised, 2 maximised
  Picture,      // the path of the loaded picture, empty for none (written by LoadPicture only)
  ScaleMode,    // a form's: 1 twips, 3 pixels
  Enabled,      // a timer's
  Focus,        // a form's: the name of the control with the keyboard focus, empty for none (read)
};

// Booleans, numbers (geometry, colours, sizes, states) and texts.
using PropValue = std::variant<bool, double, std::string>;

std::string_view PropName(Prop prop);
std::optional<Prop> PropFromName(std::string_view name);

// Booleans as True/False, numbers in their shortest decimal form, texts as they are.
std::string FormatPropValue(const PropValue& value);

bool PropBool(const PropValue& value);
double PropNumber(const PropValue& value);
const std::string& PropText(const PropValue& value);

// The values every toolkit refuses, with run-time error 380: a size below zero, a measure beyond
// the 32-bit range of twips, a font size outside (0, 2048] points.
void CheckMeasure(Prop prop, double twips);
void CheckFontSize(double points);

// The window states and scale modes the program uses.
inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimised = 1;
inline constexpr int kStateMaximised = 2;
inline constexpr int kScaleTwips = 1;
inline constexpr int kScalePixels = 3;

}  // namespace pennon
