// A window of the program as a Win32 top-level window, built from its model at each load.
//
// Supports: the window with its frame, menu bar and icon; labels, shapes, lines and built-in
// images painted by the window itself (back to front, transparent over the background picture)
// with tool tips; push buttons, text boxes and picture boxes as child windows; timers; pop-up
// menus; pictures; the keyboard's keys (to the model's rules) and the focus mark; the accessible
// object of the client area (MSAA) with focus events; window states; per-monitor DPI; the modal
// loop.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_model.h"
#include "platform/form_view.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/win32_pictures.h"

namespace pennon {

class Win32Ui;

// The window exists only while the model is loaded: `Destroy` detaches it at once and destroys
// it from the message loop, so a handler of the window may unload it. Labels have no window of
// their own: the view finds the label under the pointer itself. Pixels are at the DPI of the
// window's monitor.
class Win32FormView final : public FormView {
 public:
  Win32FormView(Win32Ui& ui, FormModel& model);
  ~Win32FormView() override;
  Win32FormView(const Win32FormView&) = delete;
  Win32FormView& operator=(const Win32FormView&) = delete;

  static void RegisterClasses();
  // The view of a window made by the Win32 backend.
  static Win32FormView& Of(const Form& form);

  PENNON_FORM_VIEW_OVERRIDES

  // The top-level window while loaded, otherwise nullptr.
  HWND Window() const { return loaded_ ? loaded_->window : nullptr; }
  // A control's rectangle in client pixels (a line: its bounding box), while loaded.
  RECT ControlRect(std::string_view control) const;
  // Paints the client area, as it is shown, into `dc`.
  void PaintClient(HDC dc) const;
  // Gives a key message to the model's keyboard rules; true when the key was taken.
  bool TranslateKey(const MSG& message);
  FormModel& Model() const { return model_; }
  // Runs a control's click sequence from the message loop, as a click would.
  void ActivateLater(std::string_view control);
  // Makes the tool tip control of the loaded window, if it has none yet.
  void MakeToolTips();

 private:
  static constexpr wchar_t kFormClass[] = L"PennonForm";
  static constexpr wchar_t kPictureBoxClass[] = L"PennonPictureBox";
  static constexpr UINT_PTR kFirstCommand = 1000;  // menu items' command numbers start here
  static constexpr UINT_PTR kFirstTimer = 1;

  struct Control {
    HWND window = nullptr;  // buttons, text boxes and picture boxes
    UINT toolId = 0;        // labels' tool tips
    UINT_PTR timerId = 0;
    HFONT fontHandle = nullptr;
    Picture pictureImage;
  };

  struct Native {
    ~Native();
    HWND window = nullptr;
    HWND toolTips = nullptr;  // made once the program's first window is on screen
    int dpi = 96;
    std::map<std::string, Control, std::less<>> controls;
    std::vector<std::string> commands;  // menu items by command id
    Picture background;
    // Where the pointer was last seen, on the screen: the system also sends moves that are none.
    POINT pointer{-1, -1};
    std::unique_ptr<Win32Accessible> accessible;  // made at the first question
    HWND activeBefore = nullptr;  // the window that was active when this one was shown
  };

  // Creation (win32_form_view_build.cpp).
  void BuildControl(const ControlDesign& design);
  HWND MakeChild(const ControlDesign& design);
  void BuildMenuBar();
  HMENU MakeMenu(const MenuDesign& menu) const;
  DWORD Style() const;
  DWORD ExStyle() const;

  // Geometry (win32_form_view_geometry.cpp).
  int Dpi() const;
  int Pixels(double twips) const;
  RECT PixelRect(std::string_view control) const;
  void PlaceWindow(const Form* owner);
  void ChangeDpi(int dpi, const RECT& suggested);

  // Properties (win32_form_view_apply.cpp).
  static void SetCaptionOf(HWND window, const std::string& text);
  static std::string CaptionOf(HWND window);
  void Invalidate(std::string_view control);
  bool IsTextBox(HWND window) const;

  // Painting (win32_form_view_paint.cpp).
  void PaintWindow(HWND window);
  void PaintControl(HDC dc, std::string_view control) const;
  void PaintPictureBox(HWND window, const std::string& control) const;
  void PaintFocus(HDC dc) const;

  // Events (win32_form_view.cpp).
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PictureBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnFormMouse(HWND window, UINT message, LPARAM lParam);
  bool SetHandCursor(HWND window, HWND over, WORD hitTest) const;
  bool OnTimerMessage(WPARAM timerId);
  bool PassFocusToButton();
  LRESULT AnswerAccessibility(HWND window, WPARAM flags);
  void OnMouse(HWND window, const std::string& control, UINT message, POINT point,
               const RECT& bounds);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void OnSize(WPARAM kind);
  void ReleasePointer();
  std::string ControlAt(POINT point) const;
  const std::string* ControlOfWindow(HWND window) const;

  Native& Current() const;
  const Control& FindControl(std::string_view name) const;
  Control& FindControl(std::string_view name);

  Win32Ui& ui_;
  FormModel& model_;
  std::unique_ptr<Native> loaded_;
  // Windows unloaded while one of their messages may still be on the stack: destroyed from
  // the message loop.
  std::vector<std::unique_ptr<Native>> retired_;
  bool releasing_ = false;  // the view itself gives the pointer's capture back
};

}  // namespace pennon
