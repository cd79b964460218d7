// Placing windows on the screen.
#pragma once

class QWidget;

namespace rw::ui {

// Centres the window over the window it belongs to (its parent's), or on the screen when it
// has none, and keeps it on the screen as far as it fits.
void CenterForm(QWidget* w);

} // namespace rw::ui
