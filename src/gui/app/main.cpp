// rootweave: the desktop program. Starts the main window and nothing else: no database is
// opened and no setting is read until the user asks.
#include "gui/app/MainWindow.h"
#include "gui/ui/HelpWindow.h"
#include "gui/ui/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Rootweave");
    QApplication::setApplicationName("Rootweave");
    // Lets the desktop match the windows to the menu entry rootweave.desktop and its icon.
    QGuiApplication::setDesktopFileName("rootweave");
    rw::ui::QtPrompter prompter;
    rw::ui::HelpWindow help(
        rw::ui::HelpWindow::HelpFilePath(QCoreApplication::applicationDirPath().toStdString()));
    rw::ui::QtPlatformParts parts;
    rw::ui::Platform platform = parts.With(prompter, help);
    rw::app::MainWindow window(platform);
    window.show();
    return QApplication::exec();
}
