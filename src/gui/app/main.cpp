// rootweave: the desktop program. Starts the main window and opens the tree named on the
// command line (the desktop entry and the file type hand one over); no setting is read until
// the user asks.
#include "gui/app/MainWindow.h"
#include "gui/ui/HelpWindow.h"
#include "gui/ui/QtPlatform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Rootweave");
    QApplication::setApplicationName("Rootweave");
    QApplication::setApplicationVersion(QString::fromUtf8(rw::VersionText.data()));
    // Lets the desktop match the windows to the menu entry rootweave.desktop and its icon.
    QGuiApplication::setDesktopFileName("rootweave");

    QCommandLineParser parser;
    parser.setApplicationDescription("Publish a family tree as linked web pages.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("tree", "The tree (.rwdb file) to open.", "[tree]");
    parser.process(application);
    if (parser.positionalArguments().size() > 1) {
        parser.showHelp(1); // one tree at a time
    }

    rw::ui::QtPrompter prompter;
    rw::ui::HelpWindow help(
        rw::ui::HelpWindow::HelpFilePath(QCoreApplication::applicationDirPath().toStdString()));
    rw::ui::QtPlatformParts parts;
    rw::ui::Platform platform = parts.With(prompter, help);
    rw::app::MainWindow window(platform);
    window.show();
    // Opened once the window is up, so a message about the file shows over it.
    QTimer::singleShot(0, &window,
                       [&window, &parser] { window.OpenGiven(parser.positionalArguments()); });
    return QApplication::exec();
}
