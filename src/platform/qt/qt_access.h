// What assistive technology (AT-SPI on Linux, through Qt's accessibility) learns of a window:
// the window is a frame named by its caption; each visible control that takes the keyboard focus
// is a push button or a link named by its caption, its tool tip as its description, focusable,
// focused while the model's focus is on it, with a press action that runs its click sequence;
// the other controls keep Qt's own interfaces (a label is static text); hidden controls are left
// out.
#pragma once

class QWidget;

namespace pennon {

class QtFormView;

// Marks `window` as the top-level widget of `view`, so that its widgets answer for the window's
// controls. Installs the interfaces' factory at the first call.
void AttachAccessible(QWidget* window, QtFormView& view);

// Drops the interface Qt may have made of `widget` while it was being built, before the view
// knew it; the next query makes it afresh.
void RenewAccessible(QWidget* widget);

}  // namespace pennon
