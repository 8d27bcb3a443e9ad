// What the window model asks of its view: one call per change, none for a refused value.
#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "platform/runtime_error.h"

namespace pennon {
namespace {

using Calls = std::vector<std::string>;

class FormModelTest : public ::testing::Test {
 protected:
  FormModelTest() {
    FormDesign design;
    design.name = "Win";
    design.width = 4800;
    design.height = 3600;
    design.controls.push_back(LabelDesign("lbl", 0, 0, 1500, 300, "Text", {}));
    design.menus = {{"mnu", "Menu", true, {{"item", "Item"}}}};
    form_ = fake_.ui.CreateForm(design, events_);
  }
  const Calls& Recorded() const {
    return static_cast<const FakeFormView&>(dynamic_cast<FormModel&>(*form_).View()).Calls();
  }

  FakePlatform fake_;
  FormEvents events_;
  std::unique_ptr<Form> form_;
};

TEST_F(FormModelTest, EachChangeReachesTheViewOnceAndARefusedValueNever) {
  form_->ShowModeless();
  form_->ShowModeless();
  form_->SetText("lbl", Prop::Caption, "New");
  form_->SetBool("mnu", Prop::Visible, false);
  form_->SetText("lbl", Prop::Tag, "kept in the model only");
  EXPECT_THROW(form_->SetNumber("lbl", Prop::FontSize, -1), RuntimeError);
  form_->SetNumber("", Prop::Left, 600);
  EXPECT_EQ(form_->GetNumber("", Prop::Left), 600);
  form_->Hide();
  form_->ShowModeless();
  form_->Unload();
  form_->Unload();
  EXPECT_EQ(Recorded(), (Calls{"Create", "Show first place", "BringToFront", "ApplyText lbl",
                               "ApplyMenu mnu", "ApplyPosition Left", "Hide", "Show", "Destroy"}));
}

}  // namespace
}  // namespace pennon
