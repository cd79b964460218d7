// Widget test helpers.
#include "gui/GuiTestSupport.h"

#include <QSettings>

namespace rw::test {

void OnNextModal(std::function<void(QWidget*)> action) {
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, before, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start(5);
}

void Click(QWidget* w, const char* objectName) {
    auto* button = w->findChild<QPushButton*>(objectName);
    ASSERT_NE(button, nullptr) << objectName;
    button->click();
}

TestPlatform::TestPlatform() {
    QSettings("Rootweave", "Rootweave").remove("Browser");
}

} // namespace rw::test
