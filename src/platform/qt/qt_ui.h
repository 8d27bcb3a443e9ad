// The window toolkit as the program sees it, on Qt: windows, message boxes, the screen.
#pragma once

#include "platform/path_mapper.h"
#include "platform/platform.h"
#include "platform/qt/qt_button_texts.h"

namespace pennon {

class QtUi : public Ui {
 public:
  // `translations`: the folder of Qt's translations; empty for the one Qt names.
  QtUi(RunTime& runTime, const PathMapper& paths, const QString& translations = QString())
      : runTime_(runTime), paths_(paths), buttonTexts_(translations) {}

  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  double ScreenWidth() override;

 private:
  RunTime& runTime_;
  const PathMapper& paths_;
  QtButtonTexts buttonTexts_;
};

}  // namespace pennon
