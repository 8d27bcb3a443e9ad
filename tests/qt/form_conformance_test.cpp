// The window rules on the Qt backend, on the offscreen platform.
#include <QApplication>
#include <QTest>

#include "form_conformance.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

class QtHarness : public conformance::Harness {
 public:
  // Keeps a reference to the fixture's ui. The harness is a member of the class derived from
  // QtFixture, so it is built after the fixture's own members and destroyed before them.
  QtHarness(QtUi& ui) : ui_(ui) {}
  std::unique_ptr<Form> Make(const FormDesign& design, FormEvents& events) override {
    return ui_.CreateForm(design, events);
  }
  void Settle() override { QApplication::processEvents(QEventLoop::AllEvents); }
  // Picks by position, not by text: `downs` presses of Down and then Return, so the item's name
  // goes unused.
  void ChooseInNextPopUp(int downs, const std::string& /*item*/) override {
    WhenPopUp([downs](QWidget* popup) {
      for (int i = 0; i < downs; ++i) QTest::keyClick(popup, Qt::Key_Down);
      QTest::keyClick(popup, Qt::Key_Return);
    });
  }

 private:
  QtUi& ui_;
};

class QtFormConformance : public QtFixture {
 protected:
  conformance::Harness& Harness() { return harness_; }

 private:
  QtHarness harness_{ui};
};

PENNON_FORM_CONFORMANCE_TESTS(QtFormConformance)

}  // namespace
}  // namespace pennon::testing
