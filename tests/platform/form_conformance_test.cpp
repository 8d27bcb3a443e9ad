// The window rules on the recording backend.
#include "form_conformance.h"
#include "platform/fake/fake_platform.h"

namespace pennon {
namespace {

class FakeHarness : public conformance::Harness {
 public:
  std::unique_ptr<Form> Make(const FormDesign& design, FormEvents& events) override {
    return fake_.ui.CreateForm(design, events);
  }
  void ChooseInNextPopUp(int /*downs*/, const std::string& item) override {
    fake_.ui.QueueChoice(item);
  }

 private:
  FakePlatform fake_;
};

class FakeFormConformance : public ::testing::Test {
 protected:
  conformance::Harness& Harness() { return harness_; }

 private:
  FakeHarness harness_;
};

PENNON_FORM_CONFORMANCE_TESTS(FakeFormConformance)

}  // namespace
}  // namespace pennon
