// Windows, message boxes and the screen on Qt.
#include "platform/qt/qt_ui.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <stdexcept>

#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_units.h"

namespace pennon {
namespace {

// The style's low bits choose the buttons (0 OK, 4 Yes and No); bits 16 to 64 the icon.
constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0x70;
constexpr int kButtonsYesNo = 4;

QMessageBox::Icon IconFor(int style) {
  switch (style & kIconMask) {
    case 0:
      return QMessageBox::NoIcon;
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      throw std::logic_error("message box icon " + std::to_string(style & kIconMask));
  }
}

}  // namespace

std::unique_ptr<Form> QtUi::CreateForm(const FormDesign& design, FormEvents& events) {
  return std::make_unique<FormModel>(design, events, runTime_, [this](FormModel& model) {
    return std::make_unique<QtFormView>(model, paths_);
  });
}

int QtUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
  buttonTexts_.Use(runTime_.UserLanguages());
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(title.empty() ? "Pennon" : title));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(prompt));
  box.setIcon(IconFor(style));
  const int buttons = style & kButtonsMask;
  if (buttons == kButtonsYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);  // closing the box without an answer is No
    return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
  }
  if (buttons != 0) throw std::logic_error("message box buttons " + std::to_string(buttons));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return kAnswerOk;
}

double QtUi::ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? PixelsToTwips(screen->geometry().width()) : 0;
}

}  // namespace pennon
