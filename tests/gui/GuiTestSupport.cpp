// Widget test helpers.
#include "gui/GuiTestSupport.h"

#include "gui/app/MainWindow.h"

#include <QAction>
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

void TriggerAction(app::MainWindow& window, const char* name) {
    QAction* action = window.Action(name);
    ASSERT_NE(action, nullptr) << "no menu item " << name;
    ASSERT_TRUE(action->isEnabled()) << "menu item " << name << " is disabled";
    action->trigger();
}

TestPlatform::TestPlatform() {
    QSettings("Rootweave", "Rootweave").remove("Browser");
}

} // namespace rw::test
