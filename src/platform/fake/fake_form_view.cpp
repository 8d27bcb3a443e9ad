#include "platform/fake/fake_form_view.h"

#include "platform/fake/fake_platform.h"
#include "platform/runtime_error.h"

namespace pennon {
namespace {

bool LooksLikePicture(const std::string& bytes) {
  auto starts = [&](std::string_view magic) { return bytes.rfind(magic, 0) == 0; };
  return starts("BM") || starts("\xFF\xD8\xFF") || starts("GIF8") || starts("\x89PNG") ||
         starts(std::string_view("\0\0\1\0", 4));
}

}  // namespace

FakeFormView::FakeFormView(FakeUi& ui, RunTime& runTime, FormModel& model)
    : ui_(ui), runTime_(runTime), model_(model) {}

FakeFormView::~FakeFormView() {
  ui_.Forget(&model_);
}

void FakeFormView::Record(std::string call, std::string_view name) {
  if (!name.empty()) call += " " + std::string(name);
  calls_.push_back(std::move(call));
}

double FakeFormView::TwipsPerPixel() const {
  return 15.0;
}

double FakeFormView::OuterTwips(Prop /*side*/, double clientTwips) const {
  return clientTwips;
}

void FakeFormView::Create() {
  Record("Create");
}

void FakeFormView::Destroy() {
  Record("Destroy");
}

void FakeFormView::ApplyTitle() {
  Record("ApplyTitle");
}

void FakeFormView::ApplyPosition(Prop side) {
  Record("ApplyPosition", PropName(side));
}

void FakeFormView::ApplySize() {
  Record("ApplySize");
}

void FakeFormView::ApplyWindowState() {
  Record("ApplyWindowState");
}

void FakeFormView::ApplyText(std::string_view control) {
  Record("ApplyText", control);
}

void FakeFormView::ApplyPlace(std::string_view control) {
  Record("ApplyPlace", control);
}

void FakeFormView::ApplyColour(std::string_view control) {
  Record("ApplyColour", control);
}

void FakeFormView::ApplyFont(std::string_view control) {
  Record("ApplyFont", control);
}

void FakeFormView::ApplyToolTip(std::string_view control) {
  Record("ApplyToolTip", control);
}

void FakeFormView::ApplyVisible(std::string_view control) {
  Record("ApplyVisible", control);
}

void FakeFormView::ApplyAlignment(std::string_view control) {
  Record("ApplyAlignment", control);
}

void FakeFormView::ApplyTimer(std::string_view control) {
  Record("ApplyTimer", control);
}

void FakeFormView::ApplyMenu(std::string_view name) {
  Record("ApplyMenu", name);
}

void FakeFormView::Show(const ShowRequest& request) {
  std::string call = request.mode == ShowMode::Modal ? "Show modal" : "Show";
  if (request.first) call += " first";
  if (request.place) call += " place";
  calls_.push_back(std::move(call));
}

void FakeFormView::Hide() {
  Record("Hide");
}

void FakeFormView::BringToFront() {
  Record("BringToFront");
}

void FakeFormView::RunModal(const std::function<bool()>& done) {
  ui_.RunModal(done);
}

void FakeFormView::ApplyFocus(std::string_view /*previous*/) {
  Record("ApplyFocus", model_.Focused());
}

std::optional<std::string> FakeFormView::PopupMenu(const MenuDesign& menu, std::string_view at) {
  Record("PopupMenu", at.empty() ? menu.name : menu.name + " at " + std::string(at));
  std::optional<std::string> choice = ui_.NextChoice();
  if (!choice) return std::nullopt;
  for (const MenuItemDesign& item : menu.items) {
    if (!item.name.empty() && item.name == *choice) return choice;
  }
  throw ScriptError("the pop-up menu " + menu.name + " has no item " + *choice);
}

void FakeFormView::LoadPicture(std::string_view control, const std::string& path) {
  if (!LooksLikePicture(runTime_.ReadInputFile(path))) throw RuntimeError::InvalidPicture(path);
  Record("LoadPicture", control);
}

// The window's handle and its picture boxes'; numbered by window and by place in the design.
std::int64_t FakeFormView::Handle(std::string_view control) const {
  std::int64_t index = 0;
  if (!control.empty()) {
    for (const ControlDesign& c : model_.Design().controls) {
      ++index;
      if (c.name != control) continue;
      if (c.kind != ControlKind::PictureBox) return 0;
      break;
    }
  }
  return ui_.HandleBase(model_.Name()) + index;
}

void FakeFormView::Refresh(std::string_view control) {
  Record("Refresh", control);
}

double FakeFormView::WindowPosition(Prop prop) const {
  return prop == Prop::Left ? model_.State().left : model_.State().top;
}

}  // namespace pennon
