/*
 * Checks two pure rules that need no window. The first turns a form's border and button wishes
 * into the frame it gets, and the cases pin how a border or a missing control box overrules the
 * buttons asked for. The second says which keys a text box keeps for itself and which it gives up,
 * so that the window can act on them.
 */
#include "platform/window_rules.h"

#include <gtest/gtest.h>

namespace pennon {
namespace {

TEST(WindowRules, TheFrameADesignAsksFor) {
  const struct {
    const char* what;
    BorderStyle border;
    bool controlBox, minButton, maxButton;
    bool framed, systemMenu, min, max;
  } cases[] = {
      {"single, all buttons", BorderStyle::FixedSingle, true, true, true, true, true, true, true},
      {"single, no maximize", BorderStyle::FixedSingle, true, true, false, true, true, true, false},
      {"single, no control menu", BorderStyle::FixedSingle, false, true, true, true, false, false,
       false},
      {"dialog: never minimized or maximized", BorderStyle::FixedDialog, true, true, true, true,
       true, false, false},
      {"borderless", BorderStyle::None, true, true, true, false, false, false, false},
  };
  // The label of the case goes with each check, since a failing bool alone would not tell which
  // row broke. In the third row both buttons are dropped with the control box, though minButton is
  // asked for.
  for (const auto& c : cases) {
    FormDesign design;
    design.border = c.border;
    design.controlBox = c.controlBox;
    design.minButton = c.minButton;
    design.maxButton = c.maxButton;
    const WindowFrame frame = FrameOf(design);
    EXPECT_EQ(frame.border, c.framed) << c.what;
    EXPECT_EQ(frame.systemMenu, c.systemMenu) << c.what;
    EXPECT_EQ(frame.minButton, c.min) << c.what;
    EXPECT_EQ(frame.maxButton, c.max) << c.what;
  }
}

TEST(WindowRules, ATextBoxKeepsAllButTheFocusCloseAndHelpKeys) {
  for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Home, Key::End, Key::Space,
                        Key::Enter, Key::Letter}) {
    EXPECT_TRUE(TextBoxKeepsKey(key)) << static_cast<int>(key);
  }
  for (const Key key : {Key::Tab, Key::BackTab, Key::Escape, Key::Help, Key::ContextMenu}) {
    EXPECT_FALSE(TextBoxKeepsKey(key)) << static_cast<int>(key);
  }
}

}  // namespace
}  // namespace pennon
