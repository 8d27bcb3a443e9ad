// A window of the program as a Win32 top-level window, built from its design table at each load.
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

#include "platform/form.h"
#include "platform/platform.h"
#include "platform/win32/win32_pictures.h"

namespace pennon {

class Win32Ui;

// The window exists only while the form is loaded: `Show` of an unloaded form creates it from
// the design and raises Load; `Unload` detaches it at once and destroys it from the message
// loop, so a handler of the window may unload it. Labels, shapes, lines and images have no
// window of their own: the form paints them (back to front, transparent over the background
// picture) and finds the label under the pointer itself. Buttons, text boxes and picture boxes
// are child windows. Geometry is held in twips and put on the screen in pixels at the DPI of the
// window's monitor. Every event reaches the handlers through Dispatch.
class Win32Form final : public Form {
 public:
  Win32Form(Win32Ui& ui, const FormDesign& design, FormEvents& events, RunTime& runTime);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  static void RegisterClasses();

  const FormDesign& Design() const override { return design_; }
  void Show(ShowMode mode, const Form* owner) override;
  void Hide() override;
  void Unload() override;
  bool Loaded() const override { return loaded_ != nullptr; }

  void Set(std::string_view control, Prop prop, const PropValue& value) override;
  PropValue Get(std::string_view control, Prop prop) const override;
  void LoadPicture(std::string_view control, const std::string& path) override;
  void PopupMenu(std::string_view menu) override;
  std::int64_t Handle(std::string_view control) const override;
  void Refresh(std::string_view control) override;

  // The top-level window while loaded, otherwise nullptr.
  HWND Window() const { return loaded_ ? loaded_->window : nullptr; }
  // A control's rectangle in client pixels (a line: its bounding box), while loaded.
  RECT ControlRect(std::string_view control) const;
  // Paints the client area, as it is shown, into `dc`.
  void PaintClient(HDC dc) const;
  // Enter and Esc press the default and the cancel button; true when the key was taken.
  bool TranslateKey(const MSG& message);

 private:
  static constexpr wchar_t kFormClass[] = L"PennonForm";
  static constexpr wchar_t kPictureBoxClass[] = L"PennonPictureBox";
  static constexpr UINT_PTR kFirstCommand = 1000;  // menu items' command numbers start here
  static constexpr UINT_PTR kFirstTimer = 1;

  struct Control {
    const ControlDesign* design = nullptr;
    HWND window = nullptr;  // buttons, text boxes and picture boxes
    UINT toolId = 0;        // labels' tool tips
    UINT_PTR timerId = 0;
    double left = 0, top = 0, width = 0, height = 0;  // twips (a line: x1, y1, x2, y2)
    std::string caption;
    std::string toolTip;
    std::string tag;
    std::string picture;
    FontSpec font;
    std::optional<Colour> foreColour;
    Alignment alignment = Alignment::Left;
    bool visible = true;
    bool enabled = true;
    HFONT fontHandle = nullptr;
    Picture pictureImage;
  };

  struct MenuEntry {
    std::string caption;
    bool visible = true;
  };

  struct State {
    ~State();
    HWND window = nullptr;
    HWND toolTips = nullptr;
    HMENU menuBar = nullptr;
    int dpi = 96;
    std::map<std::string, Control, std::less<>> controls;
    std::map<std::string, MenuEntry, std::less<>> menus;  // menus and their items by name
    std::vector<std::string> commands;                    // menu items by command id
    double width = 0, height = 0;                         // outer size in twips
    int windowState = kStateNormal;
    int scaleMode = kScaleTwips;
    bool placed = false;
    bool shown = false;  // shown since its load
    std::string caption;
    std::string picture;
    std::string tag;
    Picture background;
    // The press in progress: the control that took it and whether it was a double click.
    bool pressing = false;
    std::string pressed;
    bool doubleClicked = false;
    // Where the pointer was last seen, on the screen: the system also sends moves that are none.
    POINT pointer{-1, -1};
  };

  // Creation (win32_form_build.cpp).
  void Build();
  void BuildControl(const ControlDesign& design);
  HWND MakeChild(const ControlDesign& design);
  void BuildMenuBar();
  HMENU MakeMenu(const MenuDesign& menu) const;
  DWORD Style() const;
  DWORD ExStyle() const;

  // Geometry (win32_form_geometry.cpp).
  int Pixels(double twips) const;
  RECT PixelRect(const Control& control) const;
  void ApplyWindowGeometry();
  void PlaceControl(Control& control);
  void PlaceWindow(const Form* owner);
  void ApplyWindowState(int state);
  double ToScale(double twips) const;
  double FromScale(double value) const;
  void ChangeDpi(int dpi, const RECT& suggested);

  // Properties (win32_form_properties.cpp).
  void SetFormProp(Prop prop, const PropValue& value);
  PropValue GetFormProp(Prop prop) const;
  void SetMenuProp(std::string_view name, Prop prop, const PropValue& value);
  void SetControlProp(Control& control, Prop prop, const PropValue& value);
  PropValue GetControlProp(const Control& control, Prop prop) const;
  static void SetCaptionOf(HWND window, const std::string& text);
  static std::string CaptionOf(HWND window);
  void ApplyFont(Control& control);
  void ApplyToolTip(const Control& control);
  void Invalidate(const Control& control);

  // Painting (win32_form_paint.cpp).
  void PaintControl(HDC dc, const Control& control) const;

  // Events (win32_form.cpp).
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PictureBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool OnMouse(HWND window, const std::string& control, UINT message, POINT point,
               const RECT& bounds);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void OnSize(WPARAM kind);
  std::string ControlAt(POINT point) const;
  const Control* ControlOfWindow(HWND window) const;
  void Raise(const std::function<void()>& handler);
  void RunModal();

  State& Current();
  const State& Current() const;
  Control& FindControl(std::string_view name);
  const Control& FindControl(std::string_view name) const;
  [[noreturn]] void Fault(const std::string& what) const;

  Win32Ui& ui_;
  FormDesign design_;
  FormEvents& events_;
  RunTime& runTime_;
  std::unique_ptr<State> loaded_;
  // Windows unloaded while one of their messages may still be on the stack: destroyed from
  // the message loop.
  std::vector<std::unique_ptr<State>> retired_;
  std::uint64_t generation_ = 0;  // counts loads and unloads
};

}  // namespace pennon
