// Placing windows on the screen.
#include "gui/ui/FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace rw::ui {

namespace {
QRect Screen(const QWidget* w) {
    const QScreen* screen = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

void CenterForm(QWidget* w) {
    const QRect s = Screen(w);
    const QSize size = w->frameGeometry().size();
    // Over the window it belongs to, when it has one; else in the middle of the screen.
    const QWidget* parent = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr;
    const QRect over = parent != nullptr && parent->isVisible() ? parent->frameGeometry() : s;
    QPoint at(over.x() + (over.width() - size.width()) / 2,
              over.y() + (over.height() - size.height()) / 2);
    // Kept on the screen as far as it fits.
    at.setX(std::max(s.left(), std::min(at.x(), s.right() + 1 - size.width())));
    at.setY(std::max(s.top(), std::min(at.y(), s.bottom() + 1 - size.height())));
    w->move(at);
}

} // namespace rw::ui
