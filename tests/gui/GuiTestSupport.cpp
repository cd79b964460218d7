// Widget test helpers.
#include "gui/GuiTestSupport.h"

#include "gui/app/MainWindow.h"

#include <QAction>
#include <QPointer>
#include <QSettings>

namespace rw::test {

// A heap QTimer polls every 5 ms, so the action runs from whatever event loop is running,
// including the nested loop a modal dialog starts.
void OnNextModal(std::function<void(QWidget*)> action) {
    // Guarded: a window made after the one active now is gone may reuse its address.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, before, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before.data() && modal->isVisible()) {
            // The timer is stopped before the action runs, because the action may open a nested
            // modal loop in which a still-running timer would find the same window and run the
            // action again.
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start(5);
}

// Unlike OnNextModal there is no check against the window already active, so a visible modal
// window that already has this name matches at once.
void OnModalNamed(const QString& name, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == name && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start(5);
}

void OnPublishLiving(std::function<void(QMessageBox*)> action) {
    OnModalNamed("PublishLiving", [action](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        // ASSERT_NE returns only from the lambda, so a box that is not a QMessageBox fails the
        // test and the action is skipped.
        ASSERT_NE(question, nullptr);
        action(question);
    });
}

ModelTesterComplaints::ModelTesterComplaints() {
    previous_ = qInstallMessageHandler(&Handle);
}

ModelTesterComplaints::~ModelTesterComplaints() {
    qInstallMessageHandler(previous_);
}

void ModelTesterComplaints::Handle(QtMsgType type, const QMessageLogContext& context,
                                   const QString& text) {
    // Only qt.modeltest messages above debug and info level become failures; every other message
    // goes to the handler that was installed before, if there was one.
    if (type != QtDebugMsg && type != QtInfoMsg && context.category != nullptr &&
        std::string_view(context.category) == "qt.modeltest") {
        ADD_FAILURE() << "model tester: " << text.toStdString();
    } else if (previous_ != nullptr) {
        previous_(type, context, text);
    }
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

// The keys are removed for each fixture, so browser and recent-tree choices left by an earlier
// test in the same temporary config folder do not carry over.
TestPlatform::TestPlatform() {
    QSettings("Rootweave", "Rootweave").remove("Browser");
    QSettings("Rootweave", "Rootweave").remove("RecentTrees");
}

} // namespace rw::test
