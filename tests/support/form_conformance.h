// The rules every backend's windows keep, written once and run against the fake, the Qt and the
// Win32 backend: a table of property writes and reads, and the lifecycle of Show, Hide and
// Unload. A backend's test file supplies a Harness and expands PENNON_FORM_CONFORMANCE_TESTS.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/design.h"
#include "platform/form.h"

namespace pennon::conformance {

// What differs between the backends: how a window is made, how its pending events are handled,
// and how the user picks from a pop-up menu.
class Harness {
 public:
  virtual ~Harness() = default;
  virtual std::unique_ptr<Form> Make(const FormDesign& design, FormEvents& events) = 0;
  // Handles what the last call left waiting in the backend's event loop.
  virtual void Settle() {}
  // The next pop-up menu that opens chooses `item`, reached with `downs` presses of the Down
  // key.
  virtual void ChooseInNextPopUp(int downs, const std::string& item) = 0;
};

void CheckPropertyTable(Harness& harness);
void CheckFirstShowRaisesLoadThenResize(Harness& harness);
void CheckShowOfAVisibleWindowOnlyBringsItToTheFront(Harness& harness);
void CheckUnloadStartsTheNextLoadFromTheDesign(Harness& harness);
void CheckControlsMeasureInPixelsUnderScaleModeThree(Harness& harness);
void CheckAHiddenMenuStillPopsUp(Harness& harness);
void CheckResizeFollowsEachChangeOfSizeOrState(Harness& harness);

}  // namespace pennon::conformance

// One test per rule, on a fixture whose `Harness()` answers the backend's harness.
#define PENNON_FORM_CONFORMANCE_TESTS(Fixture)                                       \
  TEST_F(Fixture, PropertyTable) {                                                   \
    pennon::conformance::CheckPropertyTable(Harness());                              \
  }                                                                                  \
  TEST_F(Fixture, FirstShowRaisesLoadThenResize) {                                   \
    pennon::conformance::CheckFirstShowRaisesLoadThenResize(Harness());              \
  }                                                                                  \
  TEST_F(Fixture, ShowOfAVisibleWindowOnlyBringsItToTheFront) {                      \
    pennon::conformance::CheckShowOfAVisibleWindowOnlyBringsItToTheFront(Harness()); \
  }                                                                                  \
  TEST_F(Fixture, UnloadStartsTheNextLoadFromTheDesign) {                            \
    pennon::conformance::CheckUnloadStartsTheNextLoadFromTheDesign(Harness());       \
  }                                                                                  \
  TEST_F(Fixture, ControlsMeasureInPixelsUnderScaleModeThree) {                      \
    pennon::conformance::CheckControlsMeasureInPixelsUnderScaleModeThree(Harness()); \
  }                                                                                  \
  TEST_F(Fixture, AHiddenMenuStillPopsUp) {                                          \
    pennon::conformance::CheckAHiddenMenuStillPopsUp(Harness());                     \
  }                                                                                  \
  TEST_F(Fixture, ResizeFollowsEachChangeOfSizeOrState) {                            \
    pennon::conformance::CheckResizeFollowsEachChangeOfSizeOrState(Harness());       \
  }
