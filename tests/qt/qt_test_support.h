// Helpers of the Qt backend's tests: a recording event sink, a platform fixture, modal answers.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/path_mapper.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_run_time.h"
#include "platform/qt/qt_ui.h"

namespace pennon::testing {

// Records every event as one line ("MouseDown cmdBut1 1") and runs the hook set for a line.
class RecordingEvents : public FormEvents {
 public:
  std::vector<std::string> lines;
  std::map<std::string, std::function<void()>> hooks;

  void Load() override { Record("Load"); }
  void Resize() override { Record("Resize"); }
  void MouseMove(std::string_view c) override { Record("MouseMove " + std::string(c)); }
  void MouseDown(std::string_view c, int b) override {
    Record("MouseDown " + std::string(c) + " " + std::to_string(b));
  }
  void MouseUp(std::string_view c, int b) override {
    Record("MouseUp " + std::string(c) + " " + std::to_string(b));
  }
  void Click(std::string_view c) override { Record("Click " + std::string(c)); }
  void DblClick(std::string_view c) override { Record("DblClick " + std::string(c)); }
  void Timer(std::string_view c) override { Record("Timer " + std::string(c)); }

 private:
  void Record(const std::string& line) {
    lines.push_back(line);
    if (auto hook = hooks.find(line); hook != hooks.end()) hook->second();
  }
};

// The backend's objects as the program wires them, with no drive mapping.
class QtFixture : public ::testing::Test {
 protected:
  PathMapper paths;
  QtRunTime runTime{{}, paths};
  QtUi ui{runTime, paths};
  RecordingEvents events;

  std::unique_ptr<Form> MakeForm(const FormDesign& design) { return ui.CreateForm(design, events); }
  // Shows the form modeless and waits until its window is on the screen.
  void ShowAndExpose(Form& form) {
    form.ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtFormView::Of(form).Window()));
  }
  void TearDown() override { QApplication::processEvents(QEventLoop::AllEvents); }
};

// Once `find` finds a window (after the call that opens it has begun), hands it to `act`.
inline void WhenShown(QWidget* (*find)(), std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, find, act = std::move(act)] {
    if (QWidget* window = find()) {
      timer->stop();
      timer->deleteLater();
      act(window);
    }
  });
  timer->start();
}

inline void WhenModal(std::function<void(QWidget*)> act) {
  WhenShown(&QApplication::activeModalWidget, std::move(act));
}

inline void WhenPopUp(std::function<void(QWidget*)> act) {
  WhenShown(&QApplication::activePopupWidget, std::move(act));
}

}  // namespace pennon::testing
