// The one application object of pennon-check's toolkit parts (measuring, drawing, showing),
// made at the first need and kept for the process.
#pragma once

#include "caption_measure.h"

namespace pennon {

// Makes the application object unless it exists: offscreen, or on the screen for a window shown
// to the author. The first call decides.
void StartToolkit(bool onScreen);

// Ends the application object, if one was made; before the program returns from main.
void StopToolkit();

// Measures a caption as a label of the window lays it out: the label's font (with the faces the
// program substitutes), word-wrapped to the label's width.
CaptionExtent MeasureCaptionWithToolkit(const FontSpec& font, const std::string& caption,
                                        double width);

}  // namespace pennon
