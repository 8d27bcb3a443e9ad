// Message boxes, answered through a hook the way a person would answer them.
#include <gtest/gtest.h>

#include "message_box_cases.h"
#include "platform/win32/win32_text.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

// What the answered box showed.
struct SeenBox {
  std::string title;
  std::string text;
  HICON icon = nullptr;
  bool ok = false, yes = false, no = false;  // its buttons
};

// Answers the next message boxes of this thread with a press, noting what each showed.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(BoxPress press) {
    press_ = press;
    seen = {};
    hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~BoxAnswerer() { UnhookWindowsHookEx(hook_); }

  static SeenBox seen;

 private:
  // The box is being activated; its text is set once it has handled its messages.
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      auto window = reinterpret_cast<HWND>(wParam);
      wchar_t buffer[512];
      GetClassNameW(window, buffer, 512);
      if (std::wstring(buffer) == L"#32770") {
        box_ = window;
        SetTimer(nullptr, 0, 10, Answer);
      }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static BOOL CALLBACK KeepIcon(HWND child, LPARAM found) {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
    *reinterpret_cast<HICON*>(found) =
        reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    return FALSE;
  }

  static bool HasButton(int id) {
    HWND button = GetDlgItem(box_, id);
    return button != nullptr && (GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE) != 0;
  }

  static void CALLBACK Answer(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    wchar_t buffer[512];
    GetWindowTextW(box_, buffer, 512);
    seen.title = Utf8(buffer);
    seen.text = MessageBoxText(box_);
    EnumChildWindows(box_, KeepIcon, reinterpret_cast<LPARAM>(&seen.icon));
    seen.ok = HasButton(IDOK);
    seen.yes = HasButton(IDYES);
    seen.no = HasButton(IDNO);
    switch (press_) {
      case BoxPress::kOk:
        PostMessageW(box_, WM_COMMAND, IDOK, 0);
        break;
      case BoxPress::kYes:
        PostMessageW(box_, WM_COMMAND, IDYES, 0);
        break;
      case BoxPress::kNo:
        PostMessageW(box_, WM_COMMAND, IDNO, 0);
        break;
      case BoxPress::kClose:
        PostMessageW(box_, WM_CLOSE, 0, 0);
        break;
    }
  }

  static HWND box_;
  static BoxPress press_;
  HHOOK hook_;
};

SeenBox BoxAnswerer::seen;
BoxPress BoxAnswerer::press_ = BoxPress::kOk;
HWND BoxAnswerer::box_ = nullptr;

// The system's own icon for each icon of the table; the box shows the shared one.
HICON SystemIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kNone:
      return nullptr;
    case BoxIcon::kStop:
      return LoadIconW(nullptr, IDI_HAND);
    case BoxIcon::kExclamation:
      return LoadIconW(nullptr, IDI_EXCLAMATION);
    case BoxIcon::kInformation:
      return LoadIconW(nullptr, IDI_ASTERISK);
    case BoxIcon::kQuestion:
      return LoadIconW(nullptr, IDI_QUESTION);
  }
  return nullptr;
}

TEST(Win32MessageBox, StylesGiveButtonsIconAndAnswer) {
  Win32Platform platform("C:\\", L"pennon.exe");
  Ui& ui = platform.platform().ui;
  for (const MessageBoxCase& c : kMessageBoxCases) {
    // A Yes/No box cannot be closed without one of its buttons on Windows.
    if (c.press == BoxPress::kClose && c.buttons == BoxButtons::kYesNo) continue;
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << ", press " << static_cast<int>(c.press));
    BoxAnswerer answerer(c.press);
    EXPECT_EQ(ui.MsgBox("Caf\xC3\xA9 is open", c.style, "Title"), c.answer);
    const SeenBox& seen = BoxAnswerer::seen;
    EXPECT_EQ(seen.text, "Caf\xC3\xA9 is open");
    EXPECT_EQ(seen.title, "Title");
    EXPECT_EQ(seen.icon, SystemIcon(c.icon));
    const bool yesNo = c.buttons == BoxButtons::kYesNo;
    EXPECT_EQ(seen.ok, !yesNo);
    EXPECT_EQ(seen.yes, yesNo);
    EXPECT_EQ(seen.no, yesNo);
  }
}

TEST(Win32MessageBox, WithoutATitleTheBoxIsPennons) {
  Win32Platform platform("C:\\", L"pennon.exe");
  BoxAnswerer answerer(BoxPress::kOk);
  platform.platform().ui.MsgBox("Hello", kMbOk, "");
  EXPECT_EQ(BoxAnswerer::seen.title, "Pennon");
}

}  // namespace
}  // namespace pennon::test
