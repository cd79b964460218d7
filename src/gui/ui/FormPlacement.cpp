// Placing windows on the screen.
#include "gui/ui/FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rw::ui {

namespace {
QRect Screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}
} // namespace

void CenterForm(QWidget* w) {
    const QRect s = Screen();
    const QSize size = w->frameGeometry().size();
    w->move((s.width() - size.width()) / 2, (s.height() - size.height()) / 2);
}

void PlaceFormRight(QWidget* w) {
    const QRect s = Screen();
    const QSize size = w->frameGeometry().size();
    w->move(s.width() - size.width(), (s.height() - size.height()) / 2);
}

} // namespace rw::ui
