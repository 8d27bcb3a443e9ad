// What the Win32 backend's tests share: a platform in a temporary folder, events recorded as
// text, posted pointer messages and a picture of a window's client area.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_platform.h"

namespace pennon::test {

// Every event as a line ("MouseDown cmdBut1 1"); `onLoad` runs inside Load, `onClick` inside
// Click, `onDblClick` inside DblClick.
class RecordingEvents : public FormEvents {
 public:
  void Load() override {
    log.push_back("Load");
    if (onLoad) onLoad();
  }
  void Resize() override { log.push_back("Resize"); }
  void MouseMove(std::string_view c) override { log.push_back("MouseMove " + std::string(c)); }
  void MouseDown(std::string_view c, int b) override {
    log.push_back("MouseDown " + std::string(c) + " " + std::to_string(b));
  }
  void MouseUp(std::string_view c, int b) override {
    log.push_back("MouseUp " + std::string(c) + " " + std::to_string(b));
  }
  void Click(std::string_view c) override {
    log.push_back("Click " + std::string(c));
    if (onClick) onClick(std::string(c));
  }
  void DblClick(std::string_view c) override {
    log.push_back("DblClick " + std::string(c));
    if (onDblClick) onDblClick(std::string(c));
  }
  void Timer(std::string_view c) override {
    log.push_back("Timer " + std::string(c));
    if (onTimer) onTimer(std::string(c));
  }
  void KeyDown(std::string_view c, pennon::Key key) override {
    log.push_back("KeyDown " + std::string(c) + (key == pennon::Key::Help ? " Help" : " Menu"));
    if (onKeyDown) onKeyDown(std::string(c));
  }

  std::vector<std::string> log;
  std::function<void()> onLoad;
  std::function<void(const std::string&)> onClick;
  std::function<void(const std::string&)> onDblClick;
  std::function<void(const std::string&)> onTimer;
  std::function<void(const std::string&)> onKeyDown;
};

// A window of 6000 x 4000 twips named and captioned `name`, with no controls yet.
FormDesign TestWindow(const std::string& name);

// A folder of its own, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Puts the pointer in the screen's top-left corner, away from the windows, which open in the
// middle, and waits until the display has it there; false if it never does.
bool ParkPointer();

// A form of `design` on a fresh platform whose program folder is a temporary folder; the pointer
// is parked first, so that a new window gets no pointer event that its test did not post.
class FormTest {
 protected:
  FormTest();
  Form& Make(const FormDesign& design);
  // Puts the pointer at a point of the client area, posts a pointer message there and handles
  // what is waiting.
  void Post(UINT message, POINT point);
  // The same for a child window of the form (a picture box), at a point of its client area.
  void PostTo(HWND window, UINT message, POINT point);
  void Pump();
  // Presses the keys in order and releases them in the opposite order, as the keyboard does,
  // then handles the messages they bring.
  void PressKeys(const std::vector<WORD>& keys);
  // The centre of a control, in client pixels.
  POINT CentreOf(std::string_view control) const;
  // The client area as the form paints it, one COLORREF per pixel, row by row.
  std::vector<COLORREF> ClientPixels(SIZE& size) const;

  TempFolder folder_;
  Win32Platform platform_;
  RecordingEvents events_;
  std::unique_ptr<Form> form_;
  Win32FormView* win32_ = nullptr;
};

// The items of a menu, a separator written "-".
std::vector<std::string> MenuItems(HMENU menu);

// Watches for a pop-up menu from another thread: when one is open, notes its items, then
// presses the keys given on it.
class MenuPresser {
 public:
  explicit MenuPresser(std::vector<WPARAM> keys);
  ~MenuPresser();
  MenuPresser(const MenuPresser&) = delete;
  MenuPresser& operator=(const MenuPresser&) = delete;
  // The items of the menu that was open; empty if none opened.
  std::vector<std::string> Seen();
  // Where that menu was on the screen.
  RECT Place();

 private:
  static DWORD WINAPI Run(void* self);

  std::vector<WPARAM> keys_;
  std::vector<std::string> items_;
  RECT place_{};
  HANDLE thread_;
};

// The text of a message box: its static control that has text.
std::string MessageBoxText(HWND box);

// The number of pixels of `colour` inside `rect` (all of them when the rect is empty).
int CountColour(const std::vector<COLORREF>& pixels, SIZE size, COLORREF colour, RECT rect = {});

}  // namespace pennon::test
