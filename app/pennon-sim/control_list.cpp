#include "control_list.h"

#include <iomanip>
#include <string>

#include "about/frm_about.h"
#include "about/frm_about_cd.h"
#include "mainwindow/auto_main_design.h"
#include "splash/splash.h"

namespace pennon {
namespace {

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "label";
    case ControlKind::Button:
      return "button";
    case ControlKind::TextBox:
      return "text box";
    case ControlKind::Shape:
      return "shape";
    case ControlKind::Line:
      return "line";
    case ControlKind::Image:
      return "image";
    case ControlKind::PictureBox:
      return "picture box";
    case ControlKind::Timer:
      return "timer";
  }
  return "control";
}

void Line(std::ostream& out, const std::string& name, const std::string& what) {
  out << std::left << std::setw(28) << name << ' ' << what << '\n';
}

}  // namespace

void ListControls(std::ostream& out) {
  for (const FormDesign& form :
       {AutoMainDesign(), SplashDesign(), FrmAboutDesign(), FrmAboutCDDesign()}) {
    Line(out, form.name, "window");
    for (const ControlDesign& control : form.controls) {
      Line(out, form.name + "." + control.name, KindName(control.kind));
    }
    for (const MenuDesign& menu : form.menus) {
      Line(out, form.name + "." + menu.name, "menu");
      for (const MenuItemDesign& item : menu.items) {
        if (!item.name.empty()) Line(out, form.name + "." + item.name, "menu item");
      }
    }
  }
}

}  // namespace pennon
