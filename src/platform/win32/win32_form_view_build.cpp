// A window's creation from its model: the top-level window, its menus, tool tips and controls.
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_on_demand.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_ui.h"
#include "platform/win32/win32_units.h"
#include "platform/window_rules.h"

namespace pennon {

DWORD Win32FormView::Style() const {
  const WindowFrame frame = FrameOf(model_.Design());
  if (!frame.border) return WS_POPUP | WS_CLIPCHILDREN;
  DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
  if (frame.systemMenu) style |= WS_SYSMENU;
  if (frame.minButton) style |= WS_MINIMIZEBOX;
  if (frame.maxButton) style |= WS_MAXIMIZEBOX;
  return style;
}

DWORD Win32FormView::ExStyle() const {
  return WS_EX_CONTROLPARENT |
         (model_.Design().border == BorderStyle::FixedDialog ? WS_EX_DLGMODALFRAME : 0);
}

void Win32FormView::Create() {
  const FormDesign& design = model_.Design();
  // A window kept out of the task bar is owned by a hidden window of the program.
  HWND owner = design.showInTaskbar ? nullptr : ui_.HiddenOwner();
  HWND window = CreateWindowExW(ExStyle(), kFormClass, Wide(model_.State().caption).c_str(),
                                Style(), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner, nullptr,
                                GetModuleHandleW(nullptr), this);
  if (window == nullptr) throw std::logic_error(model_.Name() + ": cannot create the window");
  auto native = std::make_unique<Native>();
  native->window = window;
  native->dpi = DpiOf(window);
  loaded_ = std::move(native);

  SendMessageW(window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(BuiltInIcon(design.icon, GetSystemMetrics(SM_CXICON))));
  SendMessageW(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(BuiltInIcon(design.icon, GetSystemMetrics(SM_CXSMICON))));
  for (const MenuDesign& menu : design.menus) {
    for (const MenuItemDesign& item : menu.items) {
      if (!item.name.empty()) loaded_->commands.push_back(item.name);
    }
  }
  for (const ControlDesign& control : design.controls) BuildControl(control);
  BuildMenuBar();
  ApplySize();
  if (ui_.FirstWindowIsOnScreen()) MakeToolTips();
}

// The tool tip control, with a tool for each label and control window that the model's texts and
// places are handed to. Made once the program's first window is on screen, so that comctl32
// loads after the menu window's first paint; until then the texts wait in the model.
void Win32FormView::MakeToolTips() {
  if (!loaded_ || loaded_->toolTips != nullptr) return;
  UseCommonControls();
  loaded_->toolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, loaded_->window,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(loaded_->toolTips, TTM_SETMAXTIPWIDTH, 0, 400);
  for (const ControlDesign& design : model_.Design().controls) {
    const Control& control = FindControl(design.name);
    if (control.toolId == 0) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = control.window != nullptr ? control.window : loaded_->window;
    tool.uId = control.toolId;
    std::wstring text;
    tool.lpszText = text.data();
    SendMessageW(loaded_->toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ApplyToolTip(design.name);  // its place and text
  }
}

void Win32FormView::BuildControl(const ControlDesign& design) {
  Control control;
  const UINT index = static_cast<UINT>(loaded_->controls.size());
  if (design.kind == ControlKind::Timer) {
    control.timerId = kFirstTimer + index;
    if (design.enabled && design.interval > 0) {
      SetTimer(loaded_->window, control.timerId, static_cast<UINT>(design.interval), nullptr);
    }
  } else if (design.kind == ControlKind::Button || design.kind == ControlKind::TextBox ||
             design.kind == ControlKind::PictureBox) {
    control.window = MakeChild(design);
    // Controls listed first lie in front.
    SetWindowPos(control.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (design.kind == ControlKind::Label || control.window != nullptr) control.toolId = index + 1;
  loaded_->controls.emplace(design.name, std::move(control));
  if (design.kind != ControlKind::Timer) ApplyFont(design.name);
  ApplyPlace(design.name);
}

HWND Win32FormView::MakeChild(const ControlDesign& design) {
  const DWORD visible = design.visible ? WS_VISIBLE : 0;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // Buttons and edit controls are the common controls' under the program's manifest.
  if (design.kind != ControlKind::PictureBox) UseCommonControls();
  switch (design.kind) {
    case ControlKind::Button:
      return CreateWindowExW(
          0, L"BUTTON", Wide(design.caption).c_str(),
          WS_CHILD | WS_TABSTOP | visible | (design.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
          0, 0, 0, 0, loaded_->window, nullptr, instance, nullptr);
    case ControlKind::TextBox: {
      const DWORD lines =
          design.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
      HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", nullptr,
                                  WS_CHILD | WS_TABSTOP | ES_LEFT | lines | visible, 0, 0, 0, 0,
                                  loaded_->window, nullptr, instance, nullptr);
      SetCaptionOf(edit, design.caption);
      return edit;
    }
    case ControlKind::PictureBox:
      return CreateWindowExW(0, kPictureBoxClass, nullptr, WS_CHILD | WS_CLIPSIBLINGS | visible, 0,
                             0, 0, 0, loaded_->window, nullptr, instance, this);
    default:
      throw std::logic_error(model_.Name() + ": no window for " + design.name);
  }
}

// A menu's visible items as a pop-up menu; the caller owns it.
HMENU Win32FormView::MakeMenu(const MenuDesign& menu) const {
  HMENU popup = CreatePopupMenu();
  for (const MenuItemDesign& item : menu.items) {
    if (item.name.empty()) {
      if (item.visible) AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const MenuState& entry = model_.State().menus.at(item.name);
    if (!entry.visible) continue;
    UINT_PTR id = kFirstCommand;
    while (loaded_->commands[id - kFirstCommand] != item.name) ++id;
    AppendMenuW(popup, MF_STRING, id, Wide(entry.caption).c_str());
  }
  return popup;
}

// The menu bar holds the visible menus; without one the window has no bar, and the client area
// takes its height. Windows menus have no hidden items: the bar is made again at each change.
// A window without a bar that still has none is left alone: each SetMenu recomputes the frame, and
// a load sets the items of hidden menus many times over.
void Win32FormView::BuildMenuBar() {
  HMENU bar = nullptr;
  for (const MenuDesign& menu : model_.Design().menus) {
    const MenuState& entry = model_.State().menus.at(menu.name);
    if (!entry.visible) continue;
    if (bar == nullptr) bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(MakeMenu(menu)),
                Wide(entry.caption).c_str());
  }
  HMENU old = GetMenu(loaded_->window);
  if (bar == nullptr && old == nullptr) return;
  SetMenu(loaded_->window, bar);
  if (old != nullptr) DestroyMenu(old);
}

}  // namespace pennon
