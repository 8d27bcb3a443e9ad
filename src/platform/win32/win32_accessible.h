// What assistive technology reads of a window: its labels have no window of their own, so the
// window answers for them with an accessible object (MSAA) of its own.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/form_model.h"

struct IAccessible;

namespace pennon {

class Win32FormView;

// The controls of a window as assistive technology numbers them, from 1: the visible controls
// that take the focus, in tab order, then the other visible labels with a caption and the text
// boxes.
std::vector<std::string> AccessibleParts(const FormModel& model);

// Tells assistive technology that the model's focus moved.
void NotifyFocus(HWND window, const FormModel& model);

// The accessible object of one native window of a view, made at the first question. Once the
// window goes, the object answers that it is gone to the clients that still hold it.
class Win32Accessible {
 public:
  Win32Accessible(Win32FormView& view, HWND window);
  ~Win32Accessible();
  Win32Accessible(const Win32Accessible&) = delete;
  Win32Accessible& operator=(const Win32Accessible&) = delete;

  // The answer to WM_GETOBJECT for the client area.
  LRESULT Answer(WPARAM flags);

 private:
  Win32FormView& view_;
  HWND window_;
  IAccessible* object_ = nullptr;
};

}  // namespace pennon
