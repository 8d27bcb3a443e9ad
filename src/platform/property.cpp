#include "platform/property.h"

#include "platform/runtime_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace pennon {
namespace {

constexpr std::array<std::pair<Prop, std::string_view>, 19> kNames{{
    {Prop::Caption, "Caption"},
    {Prop::Left, "Left"},
    {Prop::Top, "Top"},
    {Prop::Width, "Width"},
    {Prop::Height, "Height"},
    {Prop::ForeColor, "ForeColor"},
    {Prop::FontName, "FontName"},
    {Prop::FontSize, "FontSize"},
    {Prop::FontBold, "FontBold"},
    {Prop::FontUnderline, "FontUnderline"},
    {Prop::ToolTipText, "ToolTipText"},
    {Prop::Visible, "Visible"},
    {Prop::Alignment, "Alignment"},
    {Prop::Tag, "Tag"},
    {Prop::WindowState, "WindowState"},
    {Prop::Picture, "Picture"},
    {Prop::ScaleMode, "ScaleMode"},
    {Prop::Enabled, "Enabled"},
    {Prop::Focus, "Focus"},
}};

}  // namespace

std::string_view PropName(Prop prop) {
  for (const auto& [p, name] : kNames) {
    if (p == prop) return name;
  }
  return "?";
}

std::optional<Prop> PropFromName(std::string_view name) {
  for (const auto& [p, n] : kNames) {
    if (n == name) return p;
  }
  return std::nullopt;
}

std::string FormatPropValue(const PropValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (const double* d = std::get_if<double>(&value)) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, *d);
    return std::string(buf, result.ptr);
  }
  return std::get<std::string>(value);
}

bool PropBool(const PropValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const double* d = std::get_if<double>(&value)) return *d != 0;
  return !std::get<std::string>(value).empty();
}

double PropNumber(const PropValue& value) {
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const bool* b = std::get_if<bool>(&value)) return *b ? -1 : 0;
  return 0;
}

const std::string& PropText(const PropValue& value) {
  static const std::string kEmpty;
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  return kEmpty;
}

void CheckMeasure(Prop prop, double twips) {
  constexpr double kMaxMeasure = 2147483647.0;
  const bool isSize = prop == Prop::Width || prop == Prop::Height;
  if (!std::isfinite(twips) || std::fabs(twips) > kMaxMeasure || (isSize && twips < 0)) {
    throw RuntimeError::InvalidProperty(FormatPropValue(twips));
  }
}

void CheckFontSize(double points) {
  if (!(points > 0 && points <= 2048.0)) {
    throw RuntimeError::InvalidProperty(FormatPropValue(points));
  }
}

}  // namespace pennon
