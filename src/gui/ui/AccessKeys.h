// Access keys (Alt + a letter) for every button, tick box and choice of a window, so each one
// can be reached from the keyboard.
#pragma once

#include <QString>

class QWidget;

namespace rw::ui {

// Gives every push button, check box and radio button under root that has no access key yet the
// first letter of its caption that is still free, letters first, then digits; a caption whose
// letters are all taken stays without one. Letters already marked with "&" under root (on
// buttons, and on the captions of fields) and the letters in taken (the window's own buttons
// and tabs, when root is one tab) are not given again. Returns the letters in use under root.
QString GiveAccessKeys(QWidget* root, const QString& taken = {});

} // namespace rw::ui
