// What the system shows of a real window beside its client area: the pop-up menu and the menu
// bar with their items, the tool tips of the controls, and the window's state with the Resize
// that each change of it raises, whether the program or the user changes it.
#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "literal_texts.h"
#include "platform/win32/win32_text.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

using Log = std::vector<std::string>;

// A window with a hidden Help menu: two items about a separator and a hidden third.
FormDesign MenuWindow() {
  FormDesign form = TestWindow("Menu");
  ControlDesign front = LabelDesign("front", 300, 300, 2400, 600, "Front", {"Arial", 12});
  front.toolTip = "Read me first";
  form.controls.push_back(front);
  form.controls.push_back(LabelDesign("back", 1500, 300, 2400, 600, "Back", {"Arial", 12}));
  ControlDesign box = ControlAt(ControlKind::PictureBox, "movieBox", 3000, 1500, 1500, 900);
  box.toolTip = "The intro";
  form.controls.push_back(box);
  form.menus = {{"Help",
                 "&Help",
                 false,
                 {{"About", "About"}, {}, {"Visit", "Visit"}, {"More", "More", false}}}};
  return form;
}

class Win32FormWindow : public FormTest, public ::testing::Test {};

TEST_F(Win32FormWindow, APopUpMenuShowsTheVisibleItemsAndRunsTheChosenOneBeforeItReturns) {
  Make(MenuWindow()).ShowModeless();
  events_.log.clear();
  {
    // The menu is hidden on the bar and still pops up; down twice passes over the separator.
    MenuPresser presser({VK_DOWN, VK_DOWN, VK_RETURN});
    form_->PopupMenu("Help");
    EXPECT_EQ(events_.log, Log{"Click Visit"});
    EXPECT_EQ(presser.Seen(), (Log{"About", "-", "Visit"}));
  }
  events_.log.clear();
  form_->SetBool("More", Prop::Visible, true);
  form_->SetText("About", Prop::Caption, "About Atlas");
  {
    MenuPresser presser({VK_ESCAPE});
    form_->PopupMenu("Help");
    EXPECT_EQ(events_.log, Log{}) << "a menu closed with Esc chooses nothing";
    EXPECT_EQ(presser.Seen(), (Log{"About Atlas", "-", "Visit", "More"}));
  }
}

TEST_F(Win32FormWindow, TheMenuBarHoldsTheVisibleMenusAndItsItemsRaiseClick) {
  Make(MenuWindow()).ShowModeless();
  HWND window = win32_->Window();
  EXPECT_EQ(GetMenu(window), nullptr) << "no visible menu, no bar";
  RECT without;
  GetClientRect(window, &without);

  form_->SetBool("Help", Prop::Visible, true);
  HMENU bar = GetMenu(window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MenuItems(bar), Log{"&Help"});
  EXPECT_EQ(MenuItems(GetSubMenu(bar, 0)), (Log{"About", "-", "Visit"}));
  RECT with;
  GetClientRect(window, &with);
  EXPECT_LT(with.bottom, without.bottom) << "the bar takes its height from the client area";
  EXPECT_EQ(form_->GetNumber("", Prop::Height), 4000) << "the outer size stays";

  form_->SetText("Visit", Prop::Caption, "Visit us");
  bar = GetMenu(window);
  EXPECT_EQ(MenuItems(GetSubMenu(bar, 0)), (Log{"About", "-", "Visit us"}));
  // The system reports the chosen item with its command number.
  events_.log.clear();
  PostMessageW(window, WM_COMMAND, GetMenuItemID(GetSubMenu(bar, 0), 2), 0);
  Pump();
  EXPECT_EQ(events_.log, Log{"Click Visit"});

  form_->SetBool("Help", Prop::Visible, false);
  EXPECT_EQ(GetMenu(window), nullptr);
  GetClientRect(window, &with);
  EXPECT_EQ(with.bottom, without.bottom);
}

struct ToolTipSearch {
  HWND owner;
  HWND found;
};

BOOL CALLBACK KeepToolTips(HWND candidate, LPARAM data) {
  auto* search = reinterpret_cast<ToolTipSearch*>(data);
  wchar_t name[64];
  GetClassNameW(candidate, name, 64);
  if (std::wstring(name) != TOOLTIPS_CLASSW || GetWindow(candidate, GW_OWNER) != search->owner) {
    return TRUE;
  }
  search->found = candidate;
  return FALSE;
}

// The form's tool tip control.
HWND ToolTipsOf(HWND window) {
  ToolTipSearch search{window, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), KeepToolTips, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of the tip that a pointer at `point` of `window` would show; none where no tool is.
std::optional<std::string> TipAt(HWND tips, HWND window, POINT point) {
  TTHITTESTINFOW hit{};
  hit.hwnd = window;
  hit.pt = point;
  hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
  if (!SendMessageW(tips, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) return std::nullopt;
  wchar_t text[256] = L"";
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = hit.ti.hwnd;
  tool.uId = hit.ti.uId;
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
  return Utf8(text);
}

TEST_F(Win32FormWindow, ToolTipsCoverTheirControlsWhileVisibleAndFollowThem) {
  Make(MenuWindow()).ShowModeless();
  HWND window = win32_->Window();
  const HWND tips = ToolTipsOf(window);
  ASSERT_NE(tips, nullptr);
  const HWND box = reinterpret_cast<HWND>(form_->Handle("movieBox"));
  const RECT front = win32_->ControlRect("front");
  const RECT back = win32_->ControlRect("back");
  // Points on the front label alone and on the back label alone.
  const POINT frontOnly{front.left + 4, front.top + 4};
  const POINT backOnly{back.right - 4, back.bottom - 4};
  EXPECT_EQ(TipAt(tips, window, frontOnly), "Read me first");
  EXPECT_EQ(TipAt(tips, window, backOnly), "");
  EXPECT_EQ(TipAt(tips, box, POINT{5, 5}), "The intro");
  EXPECT_EQ(TipAt(tips, window, POINT{front.left + 4, back.bottom + 20}), std::nullopt)
      << "the background has no tip";

  form_->SetText("front", Prop::ToolTipText, "Start here");
  EXPECT_EQ(TipAt(tips, window, frontOnly), "Start here");

  // Moved below where it was.
  form_->SetNumber("front", Prop::Top, 1200);
  const RECT moved = win32_->ControlRect("front");
  ASSERT_GT(moved.top, front.bottom);
  EXPECT_EQ(TipAt(tips, window, frontOnly), std::nullopt);
  EXPECT_EQ(TipAt(tips, window, POINT{moved.left + 4, moved.top + 4}), "Start here");

  form_->SetBool("front", Prop::Visible, false);
  EXPECT_EQ(TipAt(tips, window, POINT{moved.left + 4, moved.top + 4}), std::nullopt);
}

// What a tip shows of its text: without TTS_NOPREFIX the control takes "&" for a mnemonic mark,
// as a menu does, and drops it ("&&" shows one).
std::string ShownTip(HWND tips, const std::string& text) {
  if ((GetWindowLongW(tips, GWL_STYLE) & TTS_NOPREFIX) != 0) return text;
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

TEST_F(Win32FormWindow, ToolTipsShowTheirTextsAsWritten) {
  // A label for each text, its tip from the design; the back label's tip is written.
  FormDesign design = MenuWindow();
  for (std::size_t i = 0; i < std::size(kLiteralTexts); ++i) {
    ControlDesign label =
        LabelDesign("tip" + std::to_string(i), 4650, 300 + 300 * i, 1200, 240, "Tip", {"Arial", 8});
    label.toolTip = kLiteralTexts[i];
    design.controls.push_back(label);
  }
  Make(design).ShowModeless();
  const HWND window = win32_->Window();
  const HWND tips = ToolTipsOf(window);
  ASSERT_NE(tips, nullptr);
  const RECT back = win32_->ControlRect("back");
  for (std::size_t i = 0; i < std::size(kLiteralTexts); ++i) {
    const std::string text = kLiteralTexts[i];
    SCOPED_TRACE(text);
    const RECT label = win32_->ControlRect("tip" + std::to_string(i));
    const auto designed = TipAt(tips, window, POINT{label.left + 4, label.top + 4});
    ASSERT_TRUE(designed.has_value());
    EXPECT_EQ(ShownTip(tips, *designed), text) << "from the design";
    form_->SetText("back", Prop::ToolTipText, text);
    const auto written = TipAt(tips, window, POINT{back.right - 4, back.bottom - 4});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(ShownTip(tips, *written), text) << "written";
  }
}

// The tool tip control comes once the program's first window is on screen, so that the common
// controls load after its first paint; what was set before waits in the model and reaches it
// then. A window loaded after that has its tips at once.
TEST_F(Win32FormWindow, ToolTipsComeOnceTheFirstWindowIsOnScreenWithWhatWasSetBefore) {
  HWND window = nullptr;
  HWND tipsAtLoad = nullptr;
  RECT back{};
  events_.onLoad = [&] {
    window = win32_->Window();
    tipsAtLoad = ToolTipsOf(window);
    form_->SetText("front", Prop::ToolTipText, "Start here");
    form_->SetNumber("front", Prop::Top, 1200);
    form_->SetText("movieBox", Prop::ToolTipText, "The movie");
    form_->SetBool("back", Prop::Visible, false);
    back = win32_->ControlRect("back");
  };
  Make(MenuWindow()).ShowModeless();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(tipsAtLoad, nullptr) << "no tool tips before the first window is on screen";
  const HWND tips = ToolTipsOf(window);
  ASSERT_NE(tips, nullptr);
  const RECT front = win32_->ControlRect("front");
  EXPECT_EQ(TipAt(tips, window, POINT{front.left + 4, front.bottom - 4}), "Start here");
  EXPECT_EQ(TipAt(tips, window, POINT{back.right - 4, back.top + 4}), std::nullopt)
      << "a label hidden before has no tip";
  const HWND box = reinterpret_cast<HWND>(form_->Handle("movieBox"));
  EXPECT_EQ(TipAt(tips, box, POINT{5, 5}), "The movie");
  form_->SetBool("back", Prop::Visible, true);
  EXPECT_EQ(TipAt(tips, window, POINT{back.right - 4, back.top + 4}), "");

  FormDesign design = MenuWindow();
  design.name = design.caption = "Later";
  RecordingEvents laterEvents;
  std::unique_ptr<Form> later = platform_.platform().ui.CreateForm(design, laterEvents);
  HWND laterTipsAtLoad = nullptr;
  laterEvents.onLoad = [&] { laterTipsAtLoad = ToolTipsOf(Win32FormView::Of(*later).Window()); };
  later->ShowModeless();
  const HWND laterWindow = Win32FormView::Of(*later).Window();
  ASSERT_NE(laterTipsAtLoad, nullptr) << "a window loaded later has its tips from its load on";
  const RECT laterFront = Win32FormView::Of(*later).ControlRect("front");
  EXPECT_EQ(TipAt(laterTipsAtLoad, laterWindow, POINT{laterFront.left + 4, laterFront.top + 4}),
            "Read me first");
}

// The window's state as the system has it.
int SystemState(HWND window) {
  return IsIconic(window) ? kStateMinimised : IsZoomed(window) ? kStateMaximised : kStateNormal;
}

TEST_F(Win32FormWindow, WindowStateReachesTheSystemAndEachChangeRaisesResize) {
  Make(MenuWindow()).ShowModeless();
  HWND window = win32_->Window();
  RECT normal;
  GetWindowRect(window, &normal);
  struct Step {
    int state;
    bool resize;
  };
  const Step steps[] = {{kStateMaximised, true},
                        {kStateMaximised, false},
                        {kStateNormal, true},
                        {kStateMinimised, true},
                        {kStateNormal, true}};
  for (const Step& step : steps) {
    events_.log.clear();
    form_->SetNumber("", Prop::WindowState, step.state);
    Pump();
    EXPECT_EQ(events_.log, step.resize ? Log{"Resize"} : Log{}) << step.state;
    EXPECT_EQ(form_->GetNumber("", Prop::WindowState), step.state);
    EXPECT_EQ(SystemState(window), step.state);
  }
  RECT restored;
  GetWindowRect(window, &restored);
  EXPECT_TRUE(EqualRect(&restored, &normal)) << "the normal state comes back at its old place";

  // Maximised, the window covers its monitor's work area.
  form_->SetNumber("", Prop::WindowState, kStateMaximised);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_GT(client.right, (monitor.rcWork.right - monitor.rcWork.left) * 9 / 10);
  EXPECT_GT(client.bottom, (monitor.rcWork.bottom - monitor.rcWork.top) * 8 / 10);
  form_->SetNumber("", Prop::WindowState, kStateNormal);

  // The user's own changes, through the window menu's commands, come back as the state.
  struct UserStep {
    WPARAM command;
    int state;
  };
  for (const UserStep& step :
       {UserStep{SC_MAXIMIZE, kStateMaximised}, UserStep{SC_RESTORE, kStateNormal},
        UserStep{SC_MINIMIZE, kStateMinimised}, UserStep{SC_RESTORE, kStateNormal}}) {
    events_.log.clear();
    SendMessageW(window, WM_SYSCOMMAND, step.command, 0);
    Pump();
    EXPECT_EQ(events_.log, Log{"Resize"}) << step.command;
    EXPECT_EQ(form_->GetNumber("", Prop::WindowState), step.state) << step.command;
  }
}

}  // namespace
}  // namespace pennon::test
