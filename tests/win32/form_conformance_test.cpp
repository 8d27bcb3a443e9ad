// The window rules on the Win32 backend, run for real (under Wine on Linux).
#include <memory>

#include "form_conformance.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

// Adapts the Win32 test platform to the shared window rules: the macro at the end of the file
// takes the fixture, whose Harness() hands its tests this object, and forms are made and messages
// pumped through the platform held here by reference, which must therefore outlive it.
class Win32Harness : public conformance::Harness {
 public:
  explicit Win32Harness(Win32Platform& platform) : platform_(platform) {}
  std::unique_ptr<Form> Make(const FormDesign& design, FormEvents& events) override {
    return platform_.platform().ui.CreateForm(design, events);
  }
  void Settle() override { platform_.ui().PumpWaiting(); }
  // Chooses by position alone, so the item's name is ignored: downs = 2 queues Down, Down, Return.
  // The presser is a member so that it outlives this call.
  void ChooseInNextPopUp(int downs, const std::string& /*item*/) override {
    std::vector<WPARAM> keys(static_cast<size_t>(downs), VK_DOWN);
    keys.push_back(VK_RETURN);
    presser_ = std::make_unique<MenuPresser>(std::move(keys));
  }

 private:
  Win32Platform& platform_;
  std::unique_ptr<MenuPresser> presser_;
};

class Win32FormConformance : public FormTest, public ::testing::Test {
 protected:
  conformance::Harness& Harness() { return harness_; }

 private:
  Win32Harness harness_{platform_};
};

PENNON_FORM_CONFORMANCE_TESTS(Win32FormConformance)

}  // namespace
}  // namespace pennon::test
