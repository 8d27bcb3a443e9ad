#include "menu_window_fixture.h"

#include <QApplication>
#include <QtTest/QTest>
#include <filesystem>

#include "app_qt_support.h"
#include "platform/dispatch.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_platform.h"

namespace pennon::test {

void MenuWindowFixture::SetUp() {
  for (const auto& entry : std::filesystem::directory_iterator(DiscFolder())) {
    std::filesystem::remove_all(entry.path());
  }
}

void MenuWindowFixture::TearDown() {
  program_.reset();
  QApplication::processEvents();
}

void MenuWindowFixture::Start(const std::string& menu) {
  WriteFile(DiscFolder() / "vudur.pmf", menu);
  const Platform qt = AppQt().platform();
  program_ = std::make_unique<Program>(Platform{qt.ui, qt.runTime, qt.shell, sounds_, qt.mci});
  Dispatch(qt.runTime, [&] { program_->Main(); });
  form_ = &QtFormView::Of(program_->autoMain().form());
  ASSERT_NE(form_->Window(), nullptr) << "the menu window was not loaded";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->Window()));
}

QWidget* MenuWindowFixture::Window() const {
  return form_->Window();
}

QLabel* MenuWindowFixture::Label(std::string_view name) const {
  auto* label = qobject_cast<QLabel*>(form_->ControlWidget(name));
  EXPECT_NE(label, nullptr) << "no label " << name;
  return label;
}

QRect MenuWindowFixture::InWindow(const QLabel* label) const {
  return QRect(label->mapTo(Window(), QPoint(0, 0)), label->size());
}

}  // namespace pennon::test
