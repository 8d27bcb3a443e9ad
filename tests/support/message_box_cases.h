// The message boxes the program asks for, as every backend must show and answer them: the style
// chooses the buttons and the icon, the answer is the button pressed, and a box closed without a
// button answers as its style's last button would.
#pragma once

#include "platform/platform.h"

namespace pennon::test {

enum class BoxIcon { kNone, kStop, kExclamation, kInformation, kQuestion };
enum class BoxButtons { kOk, kYesNo };
enum class BoxPress { kOk, kYes, kNo, kClose };

struct MessageBoxCase {
  int style;
  BoxIcon icon;
  BoxButtons buttons;
  BoxPress press;
  int answer;
};

inline constexpr MessageBoxCase kMessageBoxCases[] = {
    {kMbOk, BoxIcon::kNone, BoxButtons::kOk, BoxPress::kOk, kAnswerOk},
    {kMbStop, BoxIcon::kStop, BoxButtons::kOk, BoxPress::kOk, kAnswerOk},
    {kMbExclamation, BoxIcon::kExclamation, BoxButtons::kOk, BoxPress::kOk, kAnswerOk},
    {kMbInformation, BoxIcon::kInformation, BoxButtons::kOk, BoxPress::kOk, kAnswerOk},
    {kMbInformation, BoxIcon::kInformation, BoxButtons::kOk, BoxPress::kClose, kAnswerOk},
    {kMbYesNoQuestion, BoxIcon::kQuestion, BoxButtons::kYesNo, BoxPress::kYes, kAnswerYes},
    {kMbYesNoQuestion, BoxIcon::kQuestion, BoxButtons::kYesNo, BoxPress::kNo, kAnswerNo},
    {kMbYesNoQuestion, BoxIcon::kQuestion, BoxButtons::kYesNo, BoxPress::kClose, kAnswerNo},
};

}  // namespace pennon::test
