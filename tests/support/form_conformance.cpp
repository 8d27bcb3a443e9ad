/*
 * Checks the window rules that all backends share, reaching each backend only through the Harness
 * it is given. Each check makes a fresh form from the same design, shows it, drives it through the
 * Form interface and compares the properties read back or the events recorded. The recorder is
 * declared before the form in each check, so it is destroyed after the form that reports to it.
 * Settle lets events still waiting in the backend's loop run while both are alive.
 */
#include "form_conformance.h"

#include <optional>
#include <vector>

#include "platform/runtime_error.h"

namespace pennon::conformance {
namespace {

using Lines = std::vector<std::string>;

// Writes each event down as a line of text in the order it arrives, so that a whole sequence can
// be compared at once, with missing, extra and swapped events all showing up.
class Recorder : public FormEvents {
 public:
  void Load() override { lines.emplace_back("Load"); }
  void Resize() override { lines.emplace_back("Resize"); }
  void Click(std::string_view c) override { lines.push_back("Click " + std::string(c)); }
  Lines lines;
};

constexpr double kDesignWidth = 7200;
constexpr double kDesignHeight = 4800;
// Above the signed 32-bit limit of 2147483647: a backend that kept colours in a signed int would
// read this back as a negative number.
constexpr double kSystemTextColour = 2147483666.0;  // 0x80000012

// One control of each kind the program uses, and a menu hidden from the menu bar.
FormDesign Design() {
  FormDesign form;
  form.name = "Conformance";
  form.caption = "Conformance";
  form.width = kDesignWidth;
  form.height = kDesignHeight;
  form.controls.push_back(LabelDesign("lbl", 300, 300, 2400, 600, "Label", {"Arial", 10}));
  ControlDesign button = ControlAt(ControlKind::Button, "cmd", 300, 1200, 1200, 450);
  button.caption = "OK";
  form.controls.push_back(button);
  ControlDesign text = ControlAt(ControlKind::TextBox, "txt", 300, 1800, 2400, 900);
  text.multiLine = true;
  form.controls.push_back(text);
  form.controls.push_back(ControlAt(ControlKind::PictureBox, "box", 3000, 300, 1500, 900));
  form.controls.push_back(ControlAt(ControlKind::Shape, "shp", 3000, 1500, 1500, 900));
  form.controls.push_back(ControlAt(ControlKind::Timer, "tmr", 0, 0, 0, 0));
  // `false` hides the menu from the bar. The empty entry between the two items is the separator
  // that the pop-up check has to step over.
  form.menus = {{"mnuPop", "&Pop", false, {{"itA", "A"}, {}, {"itB", "B"}}}};
  return form;
}

// A write and what reads back; no read where the write raises error 380 and changes nothing;
// no write for a value as loaded.
struct PropertyCase {
  // Empty for the window itself.
  std::string control;
  Prop prop;
  // At least one of the two must be set: with nothing written, CheckPropertyTable dereferences
  // `read` unasked.
  std::optional<PropValue> written;
  std::optional<PropValue> read;
};

std::vector<PropertyCase> PropertyCases() {
  const auto n = [](double value) { return PropValue(value); };
  // Goes through std::string so that PropValue receives text and not a pointer.
  const auto t = [](const char* text) { return PropValue(std::string(text)); };
  const auto b = [](bool value) { return PropValue(value); };
  // All rows run in this order on one form, so the values as loaded must come first: lbl.Caption
  // reads "Label" only until a later row writes "Two words". The accepted sizes and positions are
  // multiples of 15 twips, whole pixels at 96 dots per inch, so rounding to pixels does not alter
  // them. In 0x00336699 the three colour bytes differ, so a swap of red and blue would be noticed.
  // 3e9 is more than a signed 32-bit integer holds.
  return {
      // As loaded: a colour never set reads as the system's text colour.
      {"lbl", Prop::ForeColor, std::nullopt, n(kSystemTextColour)},
      {"cmd", Prop::ForeColor, std::nullopt, n(kSystemTextColour)},
      {"lbl", Prop::Caption, std::nullopt, t("Label")},
      {"box", Prop::Picture, std::nullopt, t("")},
      {"", Prop::Width, std::nullopt, n(kDesignWidth)},
      {"", Prop::WindowState, std::nullopt, n(kStateNormal)},
      {"mnuPop", Prop::Visible, std::nullopt, b(false)},
      // The window.
      {"", Prop::Caption, t("Renamed"), t("Renamed")},
      {"", Prop::Height, n(5400), n(5400)},
      {"", Prop::Width, n(-1), std::nullopt},
      {"", Prop::WindowState, n(3), std::nullopt},
      {"", Prop::WindowState, n(-1), std::nullopt},
      {"", Prop::Tag, t("note"), t("note")},
      // A label.
      {"lbl", Prop::Caption, t("Two words"), t("Two words")},
      {"lbl", Prop::Left, n(450), n(450)},
      {"lbl", Prop::Width, n(3000), n(3000)},
      {"lbl", Prop::Width, n(-15), std::nullopt},
      {"lbl", Prop::Top, n(3e9), std::nullopt},
      {"lbl", Prop::ForeColor, n(255), n(255)},
      {"lbl", Prop::ForeColor, n(0x00336699), n(0x00336699)},
      {"lbl", Prop::FontName, t("Times New Roman"), t("Times New Roman")},
      {"lbl", Prop::FontSize, n(12), n(12)},
      {"lbl", Prop::FontSize, n(0), std::nullopt},
      {"lbl", Prop::FontSize, n(4096), std::nullopt},
      {"lbl", Prop::FontBold, b(true), b(true)},
      {"lbl", Prop::FontUnderline, b(true), b(true)},
      {"lbl", Prop::ToolTipText, t("Opens the guide"), t("Opens the guide")},
      {"lbl", Prop::Alignment, n(2), n(2)},
      {"lbl", Prop::Alignment, n(3), std::nullopt},
      {"lbl", Prop::Visible, b(false), b(false)},
      {"lbl", Prop::Tag, t("label note"), t("label note")},
      // Other controls and the menus.
      {"cmd", Prop::Caption, t("Close"), t("Close")},
      {"cmd", Prop::Height, n(600), n(600)},
      {"txt", Prop::Caption, t("one\ntwo"), t("one\ntwo")},
      {"shp", Prop::Visible, b(false), b(false)},
      {"tmr", Prop::Enabled, b(false), b(false)},
      {"mnuPop", Prop::Caption, t("&More"), t("&More")},
      {"itA", Prop::Caption, t("First"), t("First")},
      {"itB", Prop::Visible, b(false), b(false)},
  };
}

// Labels a row in failure messages, such as lbl.Caption, followed by the value if the row writes
// one.
std::string Describe(const PropertyCase& c) {
  std::string text =
      (c.control.empty() ? "(window)" : c.control) + "." + std::string(PropName(c.prop));
  if (c.written) text += " = " + FormatPropValue(*c.written);
  return text;
}

}  // namespace

// Takes each row down one of three paths: read only, write then read back, or a write that must be
// refused. The checks are non-fatal, so one failing row does not stop the rows after it.
void CheckPropertyTable(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  form->ShowModeless();
  for (const PropertyCase& c : PropertyCases()) {
    SCOPED_TRACE(Describe(c));
    if (!c.written) {
      EXPECT_EQ(form->Get(c.control, c.prop), *c.read);
      continue;
    }
    if (c.read) {
      form->Set(c.control, c.prop, *c.written);
      EXPECT_EQ(form->Get(c.control, c.prop), *c.read);
      continue;
    }
    // Read from the form and not taken from the design, because earlier rows may have changed it:
    // lbl.Width is already 3000 when -15 is refused.
    const PropValue before = form->Get(c.control, c.prop);
    try {
      form->Set(c.control, c.prop, *c.written);
      // Reached only if Set returns normally. An exception of another type than RuntimeError is
      // not caught here and ends the check.
      ADD_FAILURE() << "the write raised no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), kErrInvalidProperty);
    }
    EXPECT_EQ(form->Get(c.control, c.prop), before) << "a refused value changes nothing";
  }
  harness.Settle();
}

void CheckFirstShowRaisesLoadThenResize(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  // Making the form must not load it; the first show does that.
  EXPECT_FALSE(form->Loaded());
  form->ShowModeless();
  // The parentheses keep the preprocessor from taking the comma inside the braces as one between
  // macro arguments.
  EXPECT_EQ(events.lines, (Lines{"Load", "Resize"}));
  EXPECT_TRUE(form->Loaded());
  EXPECT_TRUE(form->GetBool("", Prop::Visible));
  harness.Settle();
}

void CheckShowOfAVisibleWindowOnlyBringsItToTheFront(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  form->ShowModeless();
  // Drops the Load and Resize of the first show, so that what follows is judged by itself.
  events.lines.clear();
  form->ShowModeless();
  form->Show(ShowMode::Modal, nullptr);  // returns at once: the window is already shown
  EXPECT_EQ(events.lines, Lines{});
  // Hiding leaves the form loaded, which is why the next show raises neither Load nor Resize.
  form->Hide();
  EXPECT_FALSE(form->GetBool("", Prop::Visible));
  form->ShowModeless();
  EXPECT_EQ(events.lines, Lines{}) << "Resize comes at the first show after a load only";
  EXPECT_TRUE(form->GetBool("", Prop::Visible));
  harness.Settle();
}

void CheckUnloadStartsTheNextLoadFromTheDesign(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  form->ShowModeless();
  // Changes a control's text, a control's visibility and the window's own caption; each must be
  // back at its design value after the reload.
  form->SetText("lbl", Prop::Caption, "Changed");
  form->SetBool("lbl", Prop::Visible, false);
  form->SetText("", Prop::Caption, "Changed");
  form->Unload();
  EXPECT_FALSE(form->Loaded());
  EXPECT_EQ(form->Handle(""), 0) << "an unloaded window has no handle";
  // Cleared after Unload, so the next comparison sees only the events of the second show.
  events.lines.clear();
  form->ShowModeless();
  EXPECT_EQ(events.lines, (Lines{"Load", "Resize"}));
  EXPECT_EQ(PropText(form->Get("lbl", Prop::Caption)), "Label");
  EXPECT_TRUE(form->GetBool("lbl", Prop::Visible));
  EXPECT_EQ(PropText(form->Get("", Prop::Caption)), "Conformance");
  EXPECT_NE(form->Handle(""), 0);
  EXPECT_NE(form->Handle("box"), 0) << "a picture box has a handle";
  harness.Settle();
}

// At 96 dots per inch, the resolution every test display has: 15 twips a pixel.
void CheckControlsMeasureInPixelsUnderScaleModeThree(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  form->ShowModeless();
  // The control keeps its place and only the unit changes: Left was designed as 300 twips, and 300
  // / 15 = 20 pixels.
  form->SetNumber("", Prop::ScaleMode, kScalePixels);
  EXPECT_EQ(form->GetNumber("lbl", Prop::Left), 20);
  form->SetNumber("lbl", Prop::Width, 100);
  EXPECT_EQ(form->GetNumber("lbl", Prop::Width), 100);
  EXPECT_EQ(form->GetNumber("", Prop::Width), kDesignWidth) << "the window stays in twips";
  // Back in twips, the 100 pixels written above must read as 100 x 15 = 1500.
  form->SetNumber("", Prop::ScaleMode, kScaleTwips);
  EXPECT_EQ(form->GetNumber("lbl", Prop::Width), 1500);
  harness.Settle();
}

void CheckAHiddenMenuStillPopsUp(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  form->ShowModeless();
  events.lines.clear();
  // Must be arranged before PopupMenu, which returns only after the choice is made. The first Down
  // reaches itA, the second itB.
  harness.ChooseInNextPopUp(2, "itB");  // the second Down passes over the separator
  form->PopupMenu("mnuPop");
  EXPECT_EQ(events.lines, Lines{"Click itB"}) << "the item's Click runs before PopupMenu returns";
  harness.Settle();
}

void CheckResizeFollowsEachChangeOfSizeOrState(Harness& harness) {
  Recorder events;
  auto form = harness.Make(Design(), events);
  form->ShowModeless();
  events.lines.clear();
  // 7200 + 1500 = 8700 twips. The second write finds the window at that size already and must stay
  // silent.
  form->SetNumber("", Prop::Width, kDesignWidth + 1500);
  form->SetNumber("", Prop::Width, kDesignWidth + 1500);
  // Compared without a Settle in between: the Resize for a new width has to arrive before
  // SetNumber returns.
  EXPECT_EQ(events.lines, Lines{"Resize"}) << "a new size, then the same size";
  events.lines.clear();
  form->SetNumber("", Prop::WindowState, kStateMaximised);
  // A change of state may be finished by the backend's event loop, so it is settled before the
  // state is set again. Otherwise the repeated write could not be told from the first.
  harness.Settle();
  form->SetNumber("", Prop::WindowState, kStateMaximised);
  form->SetNumber("", Prop::WindowState, kStateNormal);
  // Lets the return to normal finish, so that its Resize is recorded and the state read below is
  // the final one.
  harness.Settle();
  EXPECT_EQ(events.lines, (Lines{"Resize", "Resize"})) << "maximised, again, then normal";
  EXPECT_EQ(form->GetNumber("", Prop::WindowState), kStateNormal);
}

}  // namespace pennon::conformance
