// The texts of Qt's own buttons in message boxes (Yes, No, OK) in the user's language, as Windows
// gives its buttons: Qt's translation of its base library (qtbase_LANG.qm) from the folder of
// Qt's translations, which in a disc bundle is the bundle's own (qt.conf). The texts a menu or
// the program fixes are not translated.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pennon {

class QtButtonTexts {
 public:
  // The translations in `folder`; empty for the folder Qt names (QLibraryInfo).
  explicit QtButtonTexts(QString folder) : folder_(std::move(folder)) {}

  // Installs the translation for the first of `languages` that Qt has one for, replacing the one
  // installed before; English, the language Qt is written in, or no language at all installs
  // none. Loaded at the first message box rather than at the start.
  void Use(const std::vector<std::string>& languages);

 private:
  QString folder_;
  std::unique_ptr<QTranslator> translator_;
  QString loaded_;  // the file installed; empty for none
};

}  // namespace pennon
