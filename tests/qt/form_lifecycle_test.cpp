// A window's life: load inside Show, modal loops, unloading from its own handlers, window states.
#include <QPointer>
#include <algorithm>

#include "qt_test_support.h"

namespace pennon::testing {
namespace {

FormDesign SmallDesign() {
  FormDesign design;
  design.name = "Box";
  design.width = 4800;
  design.height = 3600;
  design.controls = {LabelDesign("lbl", 300, 300, 1500, 600, "Press me", {})};
  return design;
}

ControlDesign TimerDesign(const char* name, int interval) {
  ControlDesign timer;
  timer.kind = ControlKind::Timer;
  timer.name = name;
  timer.interval = interval;
  return timer;
}

class FormLifecycleTest : public QtFixture {
 protected:
  void ClickLabel(Form& form, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* label = QtFormView::Of(form).ControlWidget("lbl");
    QTest::mouseClick(QtFormView::Of(form).Window()->windowHandle(), button, {},
                      label->mapTo(QtFormView::Of(form).Window(), label->rect().center()));
  }
};

TEST_F(FormLifecycleTest, ShowLoadsThenShowsUnlessTheLoadUnloaded) {
  auto form = MakeForm(SmallDesign());
  bool visibleDuringLoad = true;
  events.hooks["Load"] = [&] { visibleDuringLoad = QtFormView::Of(*form).Window()->isVisible(); };
  form->ShowModeless();
  EXPECT_FALSE(visibleDuringLoad);
  EXPECT_TRUE(QtFormView::Of(*form).Window()->isVisible());
  form->ShowModeless();  // already visible: no second load and no second Resize
  EXPECT_EQ(events.lines, (std::vector<std::string>{"Load", "Resize"}));

  form->Unload();
  events.hooks["Load"] = [&] { form->Unload(); };
  form->ShowModeless();
  EXPECT_FALSE(form->Loaded());
}

TEST_F(FormLifecycleTest, ModalShowReturnsWhenAHandlerHidesTheWindow) {
  FormDesign design = SmallDesign();
  design.controls.push_back(TimerDesign("tick", 5));
  auto form = MakeForm(design);
  events.hooks["Timer tick"] = [&] {
    EXPECT_EQ(QtFormView::Of(*form).Window()->windowModality(), Qt::ApplicationModal);
    form->Hide();
  };
  form->Show(ShowMode::Modal, nullptr);
  EXPECT_TRUE(form->Loaded());
  EXPECT_FALSE(QtFormView::Of(*form).Window()->isVisible());
  EXPECT_EQ(events.lines, (std::vector<std::string>{"Load", "Resize", "Timer tick"}));
}

TEST_F(FormLifecycleTest, UnloadInsideAClickThenShowMakesAFreshWindowAtOnce) {
  auto form = MakeForm(SmallDesign());
  ShowAndExpose(*form);
  QPointer<QWidget> first = QtFormView::Of(*form).Window();
  form->SetText("lbl", Prop::Caption, "changed");
  QWidget* second = nullptr;
  events.hooks["Click lbl"] = [&] {
    form->Unload();
    EXPECT_FALSE(form->Loaded());
    form->ShowModeless();
    second = QtFormView::Of(*form).Window();
  };
  ClickLabel(*form);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.data());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(PropText(form->Get("lbl", Prop::Caption)), "Press me");  // from the design again
  std::erase(events.lines, "MouseMove lbl");
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"Load", "Resize", "MouseDown lbl 1", "MouseUp lbl 1",
                                      "Click lbl", "Load", "Resize"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
}

TEST_F(FormLifecycleTest, UnloadOnReleaseRaisesNoClick) {
  auto form = MakeForm(SmallDesign());
  ShowAndExpose(*form);
  events.hooks["MouseUp lbl 1"] = [&] { form->Unload(); };
  ClickLabel(*form);
  EXPECT_EQ(events.lines.back(), "MouseUp lbl 1");
}

TEST_F(FormLifecycleTest, ClosingTheWindowUnloadsIt) {
  auto form = MakeForm(SmallDesign());
  ShowAndExpose(*form);
  QtFormView::Of(*form).Window()->close();
  EXPECT_FALSE(form->Loaded());
}

TEST_F(FormLifecycleTest, ResizeIsRaisedWhenTheStateOrSizeChanges) {
  auto form = MakeForm(SmallDesign());
  form->ShowModeless();
  struct Step {
    Prop prop;
    double value;
    bool resize;
  };
  const Step steps[] = {
      {Prop::WindowState, kStateMaximised, true},
      {Prop::WindowState, kStateMaximised, false},
      {Prop::WindowState, kStateNormal, true},
      {Prop::WindowState, kStateMinimised, true},
      {Prop::WindowState, kStateNormal, true},
      {Prop::Height, 6645, true},
      {Prop::Height, 6645, false},
  };
  for (const Step& step : steps) {
    events.lines.clear();
    form->SetNumber("", step.prop, step.value);
    EXPECT_EQ(events.lines,
              step.resize ? std::vector<std::string>{"Resize"} : std::vector<std::string>{})
        << PropName(step.prop) << " " << step.value;
    EXPECT_EQ(form->GetNumber("", step.prop), step.value);
  }
  form->SetNumber("", Prop::WindowState, kStateMaximised);
  EXPECT_TRUE(QtFormView::Of(*form).Window()->windowState() & Qt::WindowMaximized);
}

TEST_F(FormLifecycleTest, AStateChangeByTheUserRaisesResize) {
  auto form = MakeForm(SmallDesign());
  ShowAndExpose(*form);
  QtFormView::Of(*form).Window()->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(events.lines.back(), "Resize");
  EXPECT_EQ(form->GetNumber("", Prop::WindowState), kStateMinimised);
}

TEST_F(FormLifecycleTest, TimersRunFromCreationUntilDisabled) {
  FormDesign design = SmallDesign();
  design.controls.push_back(TimerDesign("tick", 1));
  design.controls.push_back(TimerDesign("tock", 1));  // goes on running, to measure the quiet by
  auto form = MakeForm(design);
  const auto count = [&](const char* line) {
    return std::count(events.lines.begin(), events.lines.end(), line);
  };
  // Loaded and hidden again before the window could reach the screen: the timers run all the same.
  form->ShowModeless();
  form->Hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return count("Timer tick") > 0; }));
  EXPECT_EQ(events.lines.front(), "Load");

  form->SetBool("tick", Prop::Enabled, false);
  events.lines.clear();
  // The other timer of the same interval ticks five times while the disabled one stays quiet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return count("Timer tock") >= 5; }));
  EXPECT_EQ(count("Timer tick"), 0);
}

// The icon is drawn after the window's first paint; it must still arrive, also for a window
// loaded again after an unload.
TEST_F(FormLifecycleTest, TheWindowGetsItsIconOnceOnScreen) {
  auto form = MakeForm(SmallDesign());
  for (int load = 1; load <= 2; ++load) {
    form->ShowModeless();
    QWidget* window = QtFormView::Of(*form).Window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); })) << "load " << load;
    EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull());
    form->Unload();
  }
}

}  // namespace
}  // namespace pennon::testing
