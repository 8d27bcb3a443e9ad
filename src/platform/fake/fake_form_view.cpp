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

void FakeFormView::Create() {
  calls_.emplace_back("Create");
}

void FakeFormView::Destroy() {
  calls_.emplace_back("Destroy");
}

void FakeFormView::Apply(std::string_view name, Prop prop) {
  calls_.push_back("Apply " + std::string(name) + "." + std::string(PropName(prop)));
}

void FakeFormView::Show(const ShowRequest& request) {
  std::string call = request.mode == ShowMode::Modal ? "Show modal" : "Show";
  if (request.first) call += " first";
  if (request.place) call += " place";
  calls_.push_back(std::move(call));
}

void FakeFormView::Hide() {
  calls_.emplace_back("Hide");
}

void FakeFormView::BringToFront() {
  calls_.emplace_back("BringToFront");
}

void FakeFormView::RunModal(const std::function<bool()>& done) {
  ui_.RunModal(done);
}

std::optional<std::string> FakeFormView::PopupMenu(const MenuDesign& menu) {
  calls_.push_back("PopupMenu " + menu.name);
  std::optional<std::string> choice = ui_.NextChoice();
  if (!choice) return std::nullopt;
  for (const MenuItemDesign& item : menu.items) {
    if (!item.name.empty() && item.name == *choice) return choice;
  }
  throw ScriptError("the pop-up menu " + menu.name + " has no item " + *choice);
}

void FakeFormView::LoadPicture(std::string_view control, const std::string& path) {
  if (!LooksLikePicture(runTime_.ReadInputFile(path))) throw RuntimeError::InvalidPicture(path);
  calls_.push_back("LoadPicture " + std::string(control));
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
  calls_.push_back("Refresh " + std::string(control));
}

double FakeFormView::WindowPosition(Prop prop) const {
  return prop == Prop::Left ? model_.State().left : model_.State().top;
}

}  // namespace pennon
