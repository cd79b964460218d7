// The main window and its commands.
#include "gui/app/MainWindow.h"

#include "db/StoreError.h"
#include "gui/app/AboutBox.h"
#include "gui/app/BrowserSetupDialog.h"
#include "gui/app/OptionsHost.h"
#include "gui/app/StatisticsDialog.h"
#include "gui/db/CreateStatusDialog.h"
#include "gui/gedcom/ImportStatusDialog.h"
#include "gui/ui/BusyPointer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <filesystem>

namespace rw::app {

QString MainCaption() {
    return "Rootweave Version " + QString::fromUtf8(VersionText.data());
}

namespace {
constexpr const char* kDbType = "Rootweave Databases";
constexpr const char* kDbPattern = "*.rwdb";

// A name typed without an extension gets the database extension.
std::string WithExtension(const std::string& path) {
    return std::filesystem::path(path).has_extension() ? path : path + ".rwdb";
}
} // namespace

MainWindow::MainWindow(ui::Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), options_(std::make_unique<OptionsHost>(platform)) {
    setObjectName("Menu");
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("FileMenu");
    AddItem(file, "CreateDb", "&New", QKeySequence("Ctrl+N"), &MainWindow::CreateDb);
    AddItem(file, "OpenDb", "&Open", QKeySequence("Ctrl+O"), &MainWindow::OpenDb);
    AddItem(file, "CloseDb", "&Close", QKeySequence("Ctrl+C"), &MainWindow::CloseDb);
    file->addSeparator();
    AddItem(file, "mnuBrowser", "Browser &Setup", QKeySequence("Ctrl+S"),
            &MainWindow::BrowserSetup);
    file->addSeparator();
    AddItem(file, "ImportGEDCOM", "&Import", QKeySequence("Ctrl+I"), &MainWindow::ImportGEDCOM);
    file->addSeparator();
    AddItem(file, "GenHTML", "&Generate HTML", QKeySequence("Ctrl+G"), &MainWindow::GenHTML);
    file->addSeparator();
    AddItem(file, "ExitProg", "E&xit", QKeySequence("Ctrl+X"), &MainWindow::ExitProg);

    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("ViewMenu");
    AddItem(view, "ViewStatistics", "Database &Statistics", {}, &MainWindow::ViewStatistics);
    AddItem(view, "ViewDatabase", "&Database", {}, &MainWindow::ViewDatabase);
    view->addSeparator();
    AddItem(view, "mnuBrowse", "&HTML Files", {}, &MainWindow::BrowseHtmlFiles);
    view->addSeparator();
    AddItem(view, "ReportOptions", "HTML &Output Options", {}, &MainWindow::ReportOptions);

    QMenu* help = menuBar()->addMenu("Help");
    help->setObjectName("HelpMenu");
    AddItem(help, "mnuHelpContents", "&Contents", {}, nullptr);
    connect(Action("mnuHelpContents"), &QAction::triggered, this,
            [this] { platform_.help.ShowHelpContents(); });
    AddItem(help, "mnuHelpAboutHelp", "&About Help", {}, nullptr);
    connect(Action("mnuHelpAboutHelp"), &QAction::triggered, this,
            [this] { platform_.help.ShowHelpOnHelp(); });
    AddItem(help, "HelpAbout", "About &Rootweave", {}, &MainWindow::HelpAbout);
    help->addSeparator();
    AddItem(help, "mnuSupport", "&Product Support", {}, nullptr);
    connect(Action("mnuSupport"), &QAction::triggered, this,
            [this] { platform_.help.ShowHelpTopic(160); });

    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(true);
    statusBar()->clearMessage();
    SetEnabled({"OpenDb", "CreateDb"}, true);
    SetEnabled(
        {"CloseDb", "ImportGEDCOM", "ViewDatabase", "ViewStatistics", "ReportOptions", "GenHTML"},
        false);
    setWindowTitle(MainCaption());
    resize(640, 420);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
                             const QKeySequence& shortcut, void (MainWindow::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (command != nullptr) {
        connect(action, &QAction::triggered, this,
                [this, action, command] { RunCommand(action->text().remove('&'), command); });
    }
    actions_[name] = action;
    return action;
}

QAction* MainWindow::Action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::RunCommand(const QString& caption, void (MainWindow::*command)()) {
    // A failure no command expected is shown, named, and the program goes on.
    try {
        (this->*command)();
    } catch (const std::exception& e) {
        platform_.prompter.Message(MessageIcon::Critical, caption.toStdString(),
                                   db::FailureText(e));
    }
}

MainWindow::MenuLock::MenuLock(const std::map<QString, QAction*>& actions) {
    for (const auto& [name, action] : actions) {
        states_.emplace_back(action, action->isEnabled());
        action->setEnabled(false);
    }
}

MainWindow::MenuLock::~MenuLock() {
    for (const auto& [action, enabled] : states_) {
        action->setEnabled(enabled);
    }
}

void MainWindow::SetEnabled(std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) {
        Action(name)->setEnabled(enabled);
    }
}

void MainWindow::CreateDb() {
    const auto chosen =
        platform_.files.ChooseOpenFile("Create Database", kDbType, kDbPattern, kDbPattern);
    if (!chosen) {
        return;
    }
    const std::string path = WithExtension(*chosen);
    tree_.DatabasePath = path;
    platform_.pump.SetCancelled(false);
    db::CreateStatusDialog status(platform_, path, this);
    status.exec();
    std::error_code ec;
    if (platform_.pump.Cancelled()) {
        std::filesystem::remove(path, ec);
        platform_.prompter.Message(MessageIcon::Critical, "Create Database",
                                   "Database Has been Deleted");
        return;
    }
    if (status.Outcome() == db::CreateOutcome::Failed) {
        // The error was shown; a half-made file is no database, so it goes.
        std::filesystem::remove(path, ec);
        return;
    }
    try {
        tree_.OpenTables(path);
    } catch (const db::StoreError& e) {
        // The menus stay as they were; the message says why the new tree cannot be used.
        platform_.prompter.Message(MessageIcon::Exclamation, "Create Database", e.Description());
        return;
    }
    statusBar()->showMessage(QString::fromStdString(path));
    SetEnabled({"OpenDb", "CreateDb", "ReportOptions", "ViewDatabase", "ViewStatistics", "GenHTML"},
               false);
    SetEnabled({"CloseDb", "ImportGEDCOM"}, true);
}

void MainWindow::OpenDb() {
    const auto chosen =
        platform_.files.ChooseOpenFile("Open Database", kDbType, kDbPattern, kDbPattern);
    if (!chosen) {
        return;
    }
    tree_.DatabasePath = *chosen;
    bool holdsData = false;
    try {
        const ui::BusyPointer busy;
        tree_.OpenTables(*chosen);
        tree_.StatsTbl->MoveFirst();
        holdsData = tree_.StatsTbl->Number("IndiCnt") > 0;
    } catch (const db::StoreError& e) {
        tree_.Close();
        // The store's description names the cause: no such file, not a tree of this program
        // (with what to do instead), a damaged tree, no permission, the tree in use.
        platform_.prompter.Message(MessageIcon::Exclamation, "Open Database", e.Description());
        return;
    }
    statusBar()->showMessage(QString::fromStdString(*chosen));
    SetEnabled({"OpenDb", "CreateDb"}, false);
    SetEnabled({"CloseDb", "ReportOptions", "ImportGEDCOM"}, true);
    if (holdsData) {
        SetEnabled({"ViewDatabase", "ViewStatistics", "GenHTML"}, true);
    }
}

void MainWindow::CloseDb() {
    options_->DatabaseClosing();
    tree_.Close();
    statusBar()->clearMessage();
    SetEnabled({"OpenDb", "CreateDb"}, true);
    SetEnabled(
        {"CloseDb", "ImportGEDCOM", "ViewDatabase", "ReportOptions", "ViewStatistics", "GenHTML"},
        false);
}

void MainWindow::BrowserSetup() {
    BrowserSetupDialog setup(platform_, "Close", this);
    setup.exec();
}

void MainWindow::ImportGEDCOM() {
    const auto chosen =
        platform_.files.ChooseOpenFile("Open GEDCOM", "GEDCOM Files", "*.ged", "*.ged");
    if (!chosen) {
        return;
    }
    platform_.pump.SetCancelled(false);
    gedcom::ImportStatusDialog status(platform_, tree_, *chosen, this);
    {
        const MenuLock lock(actions_);
        status.exec();
    }
    // A cancelled or failed import left the tree as it was: nothing more to do.
    if (platform_.pump.Cancelled() || !status.Completed()) {
        return;
    }
    // The statistics window shows what the import did, in the same window.
    tree_.StatsTbl->MoveFirst();
    StatisticsDialog stats(*tree_.StatsTbl, status.Report().Lines(), this);
    stats.exec();
    SetEnabled({"ViewDatabase", "ViewStatistics", "ReportOptions", "GenHTML", "CloseDb"}, true);
    SetEnabled({"OpenDb"}, false);
}

void MainWindow::GenHTML() {
    const MenuLock lock(actions_);
    options_->GenHTML(tree_, this);
}

void MainWindow::ExitProg() {
    // Exit ends the program at once, without the close handler.
    QCoreApplication::exit(0);
}

void MainWindow::ViewStatistics() {
    tree_.StatsTbl->MoveFirst();
    StatisticsDialog stats(*tree_.StatsTbl, {}, this);
    stats.exec();
}

void MainWindow::ViewDatabase() {
    options_->ViewDatabase(tree_, this);
}

void MainWindow::BrowseHtmlFiles() {
    const auto doc = platform_.files.ChooseOpenFile("Browse Document", "Internet Documents",
                                                    "*.htm;*.html", "*.htm;*.html");
    if (doc) {
        OpenInBrowser(platform_, this, *doc);
    }
}

void MainWindow::ReportOptions() {
    options_->ReportOptions(tree_, this);
}

void MainWindow::HelpAbout() {
    AboutBox about(MainCaption(), this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    platform_.help.CloseHelp();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this) {
            w->close();
        }
    }
    event->accept();
}

} // namespace rw::app
