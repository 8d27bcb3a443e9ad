// How much room a caption takes in a label, measured with the fonts the window draws with.
#pragma once

#include <functional>
#include <string>

#include "platform/design.h"

namespace pennon {

// The room a caption takes in a label of the given width, word-wrapped as the window draws it.
struct CaptionExtent {
  double width = 0;  // twips; more than the label's width where a word does not fit on a line
  double height = 0;
};
using MeasureCaption =
    std::function<CaptionExtent(const FontSpec& font, const std::string& caption, double width)>;

}  // namespace pennon
