// Placing windows on the screen.
#pragma once

class QWidget;

namespace rw::ui {

// Centres the window on the screen (a window larger than the screen gets negative
// coordinates, applied as they are).
void CenterForm(QWidget* w);
// Puts the window against the right edge of the screen, vertically centred.
void PlaceFormRight(QWidget* w);

} // namespace rw::ui
