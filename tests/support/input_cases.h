// Input to a window as every backend must hand it to the window's handlers: the events in their
// order for a press and release of each pointer button, on a label or on the bare background, for
// a press on a label released outside it and for a double click; the keys that press the default
// and cancel buttons.
#pragma once

#include <string>
#include <vector>

namespace pennon::test {

// The label the cases press on; "" is the window's background.
inline constexpr const char* kPressedLabel = "lbl";

// The pointer buttons as the handlers number them.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

struct PressCase {
  const char* control;
  int button;
  std::vector<std::string> lines;
};

inline const std::vector<PressCase>& PressCases() {
  static const std::vector<PressCase> cases = {
      {kPressedLabel, kLeftButton, {"MouseDown lbl 1", "MouseUp lbl 1", "Click lbl"}},
      {kPressedLabel, kRightButton, {"MouseDown lbl 2", "MouseUp lbl 2"}},
      {kPressedLabel, kMiddleButton, {"MouseDown lbl 4", "MouseUp lbl 4"}},
      {"", kLeftButton, {"MouseDown  1", "MouseUp  1", "Click "}},
  };
  return cases;
}

// A left press on the label, the pointer moved off it and released there: the label holds the
// pointer while the button is down, so it also sees the move, and no click follows.
inline const std::vector<std::string>& ReleaseOutsideLines() {
  static const std::vector<std::string> lines = {"MouseDown lbl 1", "MouseMove lbl",
                                                 "MouseUp lbl 1"};
  return lines;
}

// A double click on `control` ("" the background): the first press and release click; the
// second press is the double click, and its release clicks no more.
inline std::vector<std::string> DoubleClickLines(const std::string& control) {
  return {"MouseDown " + control + " 1", "MouseUp " + control + " 1", "Click " + control,
          "DblClick " + control, "MouseUp " + control + " 1"};
}

// The window's default button is "ok", its cancel button "cancel".
enum class Key { kReturn, kKeypadEnter, kEscape };

struct KeyCase {
  Key key;
  const char* line;
};

inline constexpr KeyCase kKeyCases[] = {
    {Key::kReturn, "Click ok"},
    {Key::kKeypadEnter, "Click ok"},
    {Key::kEscape, "Click cancel"},
};

}  // namespace pennon::test
