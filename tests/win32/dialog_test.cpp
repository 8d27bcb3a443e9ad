// Message boxes, answered through a hook the way a person would answer them.
#include <gtest/gtest.h>

#include "platform/win32/win32_text.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

// Answers the next message boxes of this thread with `answer`, keeping their title and text.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(int answer) {
    answer_ = answer;
    hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~BoxAnswerer() { UnhookWindowsHookEx(hook_); }

  static std::string title;
  static std::string text;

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

  static void CALLBACK Answer(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    wchar_t buffer[512];
    GetWindowTextW(box_, buffer, 512);
    title = Utf8(buffer);
    text = MessageBoxText(box_);
    PostMessageW(box_, WM_COMMAND, static_cast<WPARAM>(answer_), 0);
  }

  static HWND box_;
  static int answer_;
  HHOOK hook_;
};

std::string BoxAnswerer::title;
std::string BoxAnswerer::text;
int BoxAnswerer::answer_ = 0;
HWND BoxAnswerer::box_ = nullptr;

TEST(Win32MessageBox, StylesAndAnswers) {
  Win32Platform platform("C:\\", L"pennon.exe");
  Ui& ui = platform.platform().ui;
  const struct {
    int style;
    int press;
    int answer;
  } cases[] = {
      {kMbOk, IDOK, kAnswerOk},
      {kMbStop, IDOK, kAnswerOk},
      {kMbExclamation, IDOK, kAnswerOk},
      {kMbInformation, IDOK, kAnswerOk},
      {kMbYesNoQuestion, IDYES, kAnswerYes},
      {kMbYesNoQuestion, IDNO, kAnswerNo},
  };
  for (const auto& c : cases) {
    BoxAnswerer answerer(c.press);
    EXPECT_EQ(ui.MsgBox("Caf\xC3\xA9 is open", c.style, "Title"), c.answer) << c.style;
    EXPECT_EQ(BoxAnswerer::text, "Caf\xC3\xA9 is open");
    EXPECT_EQ(BoxAnswerer::title, "Title");
  }
}

TEST(Win32MessageBox, WithoutATitleTheBoxIsPennons) {
  Win32Platform platform("C:\\", L"pennon.exe");
  BoxAnswerer answerer(IDOK);
  platform.platform().ui.MsgBox("Hello", kMbOk, "");
  EXPECT_EQ(BoxAnswerer::title, "Pennon");
}

}  // namespace
}  // namespace pennon::test
