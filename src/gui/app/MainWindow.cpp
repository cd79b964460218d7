// The main window and its commands.
#include "gui/app/MainWindow.h"

#include "db/StoreError.h"
#include "gui/app/AboutBox.h"
#include "gui/app/BrowserSetupDialog.h"
#include "gui/app/OptionsHost.h"
#include "gui/app/RecentTrees.h"
#include "gui/app/StatisticsDialog.h"
#include "gui/app/SummaryPanel.h"
#include "gui/app/TreeSummary.h"
#include "gui/db/CreateStatusDialog.h"
#include "gui/gedcom/ImportStatusDialog.h"
#include "gui/ui/BusyPointer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QUrl>
#include <filesystem>

namespace rw::app {

// The About box's caption is the fixed prefix followed by VersionText decoded as UTF-8. No length
// is passed here, so the text is read up to its terminating null.
QString MainCaption() {
    return "Rootweave Version " + QString::fromUtf8(VersionText.data());
}

// Unlike MainCaption, this passes ProgramName's size along with its data, so the decoded title is
// exactly that many bytes long.
QString ProgramTitle() {
    return QString::fromUtf8(ProgramName.data(), static_cast<qsizetype>(ProgramName.size()));
}

namespace {
// The New and Open file choosers both pass these two values, so both list the same kind of file.
constexpr const char* kDbType = "Rootweave Databases";
constexpr const char* kDbPattern = "*.rwdb";

// A name typed without an extension gets the database extension.
std::string WithExtension(const std::string& path) {
    // Any extension counts, not only the database one. For example, "family" becomes
    // "family.rwdb", while "family.db" is kept as typed.
    return std::filesystem::path(path).has_extension() ? path : path + ".rwdb";
}

// The path of the open tree in the status bar: a long path loses its middle, never its end,
// and the whole path stays the label's text.
class PathLabel : public QLabel {
public:
    // The Ignored horizontal policy lets the status bar give the label less width than its text
    // needs. The label then elides the path instead of widening the window.
    PathLabel() {
        setObjectName("DbPath");
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    // The text is painted here rather than by QLabel. Elision is recomputed from the current
    // contents width at every paint, so widening the window shows more of the path again.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};
} // namespace

// Builds the three menus, the status bar and the central summary, then sets the enabled state for
// a window with no tree. options_ is given the same platform reference this window keeps.
MainWindow::MainWindow(ui::Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), options_(std::make_unique<OptionsHost>(platform)) {
    setObjectName("Menu");
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("FileMenu");
    AddItem(file, "CreateDb", "&New", QKeySequence("Ctrl+N"), &MainWindow::CreateDb);
    AddItem(file, "OpenDb", "&Open", QKeySequence("Ctrl+O"), &MainWindow::OpenDb);
    // The desktop's standard keys: Ctrl+C, Ctrl+X and Ctrl+S are Copy, Cut and Save here.
    AddItem(file, "CloseDb", "&Close", QKeySequence("Ctrl+W"), &MainWindow::CloseDb);
    file->addSeparator();
    AddItem(file, "mnuBrowser", "Browser &Setup", {}, &MainWindow::BrowserSetup);
    file->addSeparator();
    AddItem(file, "ImportGEDCOM", "&Import", QKeySequence("Ctrl+I"), &MainWindow::ImportGEDCOM);
    file->addSeparator();
    AddItem(file, "GenHTML", "&Generate HTML", QKeySequence("Ctrl+G"), &MainWindow::GenHTML);
    file->addSeparator();
    // Exactly kMost recent-tree items are made here, all without text. ShowTreeState fills in
    // their text and path and hides the unused ones each time the list changes.
    for (int i = 1; i <= RecentTrees::kMost; ++i) {
        const QString name = "RecentTree" + QString::number(i);
        QAction* action = file->addAction(QString());
        action->setObjectName(name);
        // The path is read from the action's data when it fires, not captured now, because
        // ShowTreeState rewrites that data whenever the recent list changes.
        connect(action, &QAction::triggered, this, [this, action] {
            const QString path = action->data().toString();
            RunCommand("Open Database", [this, path] { OpenRecent(path); });
        });
        // Registering the recent items in actions_ lets MenuLock disable them along with the other
        // commands.
        actions_[name] = action;
        recent_.push_back(action);
    }
    // The separator is kept so ShowTreeState can hide it while no recent tree is listed.
    recentSeparator_ = file->addSeparator();
    AddItem(file, "ExitProg", "E&xit", QKeySequence("Ctrl+Q"), &MainWindow::ExitProg);

    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("ViewMenu");
    AddItem(view, "ViewStatistics", "Database &Statistics", {}, &MainWindow::ViewStatistics);
    AddItem(view, "ViewDatabase", "&Database", {}, &MainWindow::ViewDatabase);
    view->addSeparator();
    AddItem(view, "mnuBrowse", "&HTML Files", {}, &MainWindow::BrowseHtmlFiles);
    view->addSeparator();
    AddItem(view, "ReportOptions", "HTML &Output Options", {}, &MainWindow::ReportOptions);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("HelpMenu");
    // The help items give AddItem no command and connect their own handlers, so they do not go
    // through RunCommand.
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
    // A permanent widget: the menus' own messages never hide which tree is open.
    path_ = new PathLabel;
    // With a stretch factor of 1, the label takes the status bar's spare width, and paintEvent
    // uses that width to show as much of the path as fits.
    statusBar()->addPermanentWidget(path_, 1);

    summary_ = new SummaryPanel;
    setCentralWidget(summary_);
    // The start page's buttons go through RunCommand like the menu items, so a failure there is
    // reported the same way, under its own caption.
    connect(summary_, &SummaryPanel::NewRequested, this,
            [this] { RunCommand("New", &MainWindow::CreateDb); });
    connect(summary_, &SummaryPanel::OpenRequested, this,
            [this] { RunCommand("Open", &MainWindow::OpenDb); });
    connect(summary_, &SummaryPanel::RecentRequested, this, [this](const QString& path) {
        RunCommand("Open Database", [this, path] { OpenRecent(path); });
    });
    connect(summary_, &SummaryPanel::OpenSiteRequested, this, [this](const QString& page) {
        RunCommand("Open Site", [this, page] { OpenSite(page); });
    });
    connect(summary_, &SummaryPanel::OpenFolderRequested, this, [this](const QString& folder) {
        RunCommand("Open Folder", [this, folder] { OpenFolder(folder); });
    });

    SetEnabled({"OpenDb", "CreateDb"}, true);
    SetEnabled(
        {"CloseDb", "ImportGEDCOM", "ViewDatabase", "ViewStatistics", "ReportOptions", "GenHTML"},
        false);
    // This call must come last. It reads OpenDb's enabled state for the recent items and uses
    // path_, summary_ and recentSeparator_, all of which exist only from here on.
    ShowTreeState();
    resize(640, 420);
}

MainWindow::~MainWindow() = default;

// Every item is stored in actions_ under its object name, with or without a command; Action and
// MenuLock look items up there. A command runs through RunCommand with the caption stripped of its
// '&' as the error title, so "&New" is reported as "New".
QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
                             const QKeySequence& shortcut, void (MainWindow::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (command != nullptr) {
        connect(action, &QAction::triggered, this, [this, action, command] {
            RunCommand(action->text().remove('&'), [this, command] { (this->*command)(); });
        });
    }
    actions_[name] = action;
    return action;
}

// find is used rather than operator[], so an unknown name yields null and adds no entry to
// actions_.
QAction* MainWindow::Action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Wraps the member-function command in a lambda, so both overloads share the single try/catch
// below.
void MainWindow::RunCommand(const QString& caption, void (MainWindow::*command)()) {
    RunCommand(caption, [this, command] { (this->*command)(); });
}

// Only std::exception and what derives from it is caught. db::FailureText turns the exception into
// the message shown under the caption.
void MainWindow::RunCommand(const QString& caption, const std::function<void()>& command) {
    // A failure no command expected is shown, named, and the program goes on.
    try {
        command();
    } catch (const std::exception& e) {
        platform_.prompter.Message(MessageIcon::Critical, caption.toStdString(),
                                   db::FailureText(e));
    }
}

// Each action's state is recorded before it is disabled, and the destructor restores it. Any
// enabling done while a lock is alive is overwritten when the lock ends.
MainWindow::MenuLock::MenuLock(const std::map<QString, QAction*>& actions) {
    for (const auto& [name, action] : actions) {
        states_.emplace_back(action, action->isEnabled());
        action->setEnabled(false);
    }
}

// ImportGEDCOM and GenHTML scope the lock in an inner block, so it ends before they change enabled
// states themselves; otherwise this restoration would undo those changes.
MainWindow::MenuLock::~MenuLock() {
    for (const auto& [action, enabled] : states_) {
        action->setEnabled(enabled);
    }
}

// Each name must have been registered through AddItem, because the pointer Action returns is used
// directly.
void MainWindow::SetEnabled(std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) {
        Action(name)->setEnabled(enabled);
    }
}

// Each pass asks for a name, runs the creation dialog modally, and then decides in this order:
// cancelled, overwrite declined, failed, not created. Only a Created outcome reaches the point
// where the new tables open.
void MainWindow::CreateDb() {
    // Declining to overwrite an existing tree goes back to the chooser for another name.
    for (;;) {
        const auto chosen =
            platform_.files.ChooseOpenFile("Create Database", kDbType, kDbPattern, kDbPattern);
        if (!chosen) {
            return;
        }
        const std::string path = WithExtension(*chosen);
        // The cancel flag is shared through the platform, so it is cleared first; otherwise a
        // Cancel left over from an earlier task would be taken for one in this creation.
        platform_.pump.SetCancelled(false);
        db::CreateStatusDialog status(platform_, path, this);
        status.exec();
        // The error_code overload of remove reports failure in ec instead of throwing, so a file
        // that is already gone or cannot be deleted does not interrupt the message.
        std::error_code ec;
        // Cancellation is checked before the outcome, and it deletes the file whatever outcome the
        // dialog reports.
        if (platform_.pump.Cancelled()) {
            std::filesystem::remove(path, ec);
            platform_.prompter.Message(MessageIcon::Critical, "Create Database",
                                       "Database Has been Deleted");
            return;
        }
        if (status.OverwriteDeclined()) {
            continue;
        }
        if (status.Outcome() == db::CreateOutcome::Failed) {
            // The error was shown; a half-made file is no database, so it goes.
            std::filesystem::remove(path, ec);
            return;
        }
        if (status.Outcome() != db::CreateOutcome::Created) {
            return; // the dialog was closed before anything was made
        }
        try {
            // The path is recorded before the tables open, so ShowTreeState shows the new tree's
            // name and path once it is open.
            tree_.DatabasePath = path;
            tree_.OpenTables(path);
        } catch (const db::StoreError& e) {
            // The menus stay as they were; the message says why the new tree cannot be used.
            tree_.Close();
            platform_.prompter.Message(MessageIcon::Exclamation, "Create Database",
                                       e.Description());
            ShowTreeState();
            return;
        }
        RecentTrees::Add(QString::fromStdString(path));
        // A new tree holds no people yet, so only Close and Import are enabled. Statistics, the
        // database view, the options and Generate HTML wait for ImportGEDCOM to complete.
        SetEnabled(
            {"OpenDb", "CreateDb", "ReportOptions", "ViewDatabase", "ViewStatistics", "GenHTML"},
            false);
        SetEnabled({"CloseDb", "ImportGEDCOM"}, true);
        ShowTreeState();
        return;
    }
}

void MainWindow::OpenDb() {
    const auto chosen =
        platform_.files.ChooseOpenFile("Open Database", kDbType, kDbPattern, kDbPattern);
    if (chosen) {
        OpenTree(*chosen);
    }
}

// Success is judged by whether the tables open. The first statistics row's IndiCnt then decides
// the extra commands: with 0 individuals, View Database, Statistics and Generate HTML stay
// disabled, and with 1 or more they are enabled.
bool MainWindow::OpenTree(const std::string& path) {
    tree_.DatabasePath = path;
    bool holdsData = false;
    try {
        // BusyPointer lives only inside the try block, so the busy pointer is gone before the
        // catch shows its message.
        const ui::BusyPointer busy;
        tree_.OpenTables(path);
        tree_.StatsTbl->MoveFirst();
        holdsData = tree_.StatsTbl->Number("IndiCnt") > 0;
    } catch (const db::StoreError& e) {
        tree_.Close();
        // The store's description names the cause: no such file, not a tree of this program
        // (with what to do instead), a damaged tree, no permission, the tree in use.
        platform_.prompter.Message(MessageIcon::Exclamation, "Open Database", e.Description());
        ShowTreeState();
        return false;
    }
    // Only a tree that opened is added to, or moved to the top of, the recent trees.
    RecentTrees::Add(QString::fromStdString(path));
    SetEnabled({"OpenDb", "CreateDb"}, false);
    SetEnabled({"CloseDb", "ReportOptions", "ImportGEDCOM"}, true);
    if (holdsData) {
        SetEnabled({"ViewDatabase", "ViewStatistics", "GenHTML"}, true);
    }
    ShowTreeState();
    return true;
}

// Only the first argument is used, and an empty list does nothing.
void MainWindow::OpenGiven(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    // A desktop entry may hand over a file: URL; a name typed in a terminal is relative to it.
    const QString& given = arguments.front();
    const QUrl url(given);
    const QString local = url.isLocalFile() ? url.toLocalFile() : given;
    // This runs outside any menu trigger, so RunCommand is called here to report unexpected
    // failures. Unlike CreateDb, no extension is added.
    RunCommand("Open Database",
               [this, local] { OpenTree(QFileInfo(local).absoluteFilePath().toStdString()); });
}

// A missing file is dropped from the list and the menus are redrawn. An existing file goes to
// OpenTree, which moves it to the top of the list again.
void MainWindow::OpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        RecentTrees::Remove(path);
        platform_.prompter.Message(MessageIcon::Exclamation, "Open Database",
                                   path.toStdString() + " no longer exists." +
                                       std::string(LineBreak) +
                                       "It has been taken off the recent trees.");
        ShowTreeState();
        return;
    }
    OpenTree(path.toStdString());
}

void MainWindow::CloseDb() {
    // The options dialog is discarded before the tables close; its start-person chooser was built
    // around this tree.
    options_->DatabaseClosing();
    tree_.Close();
    SetEnabled({"OpenDb", "CreateDb"}, true);
    SetEnabled(
        {"CloseDb", "ImportGEDCOM", "ViewDatabase", "ReportOptions", "ViewStatistics", "GenHTML"},
        false);
    ShowTreeState();
}

// Every tree-dependent display is rebuilt from RecentTrees and tree_: the recent items, their
// separator, the title, the path label and the central page. Callers change the enabled states
// first, because the recent items follow OpenDb's state.
void MainWindow::ShowTreeState() {
    const QStringList recent = RecentTrees::List();
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        QAction* action = recent_[i];
        // For example, with two remembered trees, items 1 and 2 read "&1 name" and "&2 name", and
        // items 3 to 5 are hidden.
        const bool used = static_cast<qsizetype>(i) < recent.size();
        action->setVisible(used);
        // Like Open, a recent tree is offered while no tree is open.
        action->setEnabled(used && Action("OpenDb")->isEnabled());
        if (used) {
            const QString& path = recent[static_cast<qsizetype>(i)];
            action->setText("&" + QString::number(i + 1) + " " + TreeName(path));
            action->setData(path);
            action->setStatusTip(path);
            action->setToolTip(path);
        }
    }
    recentSeparator_->setVisible(!recent.isEmpty());

    if (tree_.IsOpen()) {
        const QString path = QString::fromStdString(tree_.DatabasePath);
        // With a tree open, the title puts the tree's name before the program's title.
        setWindowTitle(TreeName(path) + " " + QChar(0x2014) + " " + ProgramTitle());
        path_->setText(path);
        path_->setToolTip(path);
        // The summary is read from the open tree on every call, so the counts and the last import
        // and publication are current after an import or a run.
        summary_->ShowTree(TreeName(path), ReadTreeSummary(tree_));
    } else {
        setWindowTitle(ProgramTitle());
        path_->clear();
        path_->setToolTip({});
        // The start page gets the same list as the File menu, so both offer the same trees in the
        // same order.
        summary_->ShowStart(recent);
    }
}

void MainWindow::OpenSite(const QString& firstPage) {
    // The page comes from the last publication recorded in the summary, and its files may have
    // been removed since then.
    if (!QFileInfo::exists(firstPage)) {
        platform_.prompter.Message(MessageIcon::Exclamation, "Open Site",
                                   firstPage.toStdString() + " no longer exists." +
                                       std::string(LineBreak) +
                                       "Generate HTML writes the pages again.");
        return;
    }
    OpenInBrowser(platform_, this, firstPage.toStdString());
}

void MainWindow::OpenFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        platform_.prompter.Message(MessageIcon::Exclamation, "Open Folder",
                                   folder.toStdString() + " no longer exists.");
        return;
    }
    // When no desktop program shows folders, the message names the folder so the pages can still
    // be found by hand.
    if (!platform_.starter.OpenWithDesktop(folder.toStdString())) {
        platform_.prompter.Message(MessageIcon::Exclamation, "Open Folder",
                                   "The desktop has no program that shows folders; the pages "
                                   "are in " +
                                       folder.toStdString() + ".");
    }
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
    // The cancel flag is cleared so only a Cancel made during this import counts below.
    platform_.pump.SetCancelled(false);
    gedcom::ImportStatusDialog status(platform_, tree_, *chosen, this);
    {
        // The lock covers only the modal import and ends before the result is examined. The
        // enabling at the end of this method is then not undone.
        const MenuLock lock(actions_);
        status.exec();
    }
    // started means the import dialog was accepted. A Cancel without that, or an import that did
    // not complete, returns below without a word.
    const bool started = status.result() == QDialog::Accepted;
    if (platform_.pump.Cancelled() && started) {
        // A confirmed Cancel rolled the whole import back; the statistics window says so over
        // the tree's unchanged figures.
        tree_.StatsTbl->MoveFirst();
        StatisticsDialog stats(*tree_.StatsTbl, {}, this);
        stats.ShowNote("Nothing was imported; the tree is as it was.");
        stats.exec();
        return;
    }
    // A failed import said why and left the tree as it was: nothing more to do.
    if (platform_.pump.Cancelled() || !status.Completed()) {
        return;
    }
    // The statistics window shows what the import did, in the same window.
    tree_.StatsTbl->MoveFirst();
    StatisticsDialog stats(*tree_.StatsTbl, status.Report().Lines(), this);
    stats.exec();
    // After a completed import, every tree command is enabled and OpenDb stays disabled.
    SetEnabled({"ViewDatabase", "ViewStatistics", "ReportOptions", "GenHTML", "CloseDb"}, true);
    SetEnabled({"OpenDb"}, false);
    ShowTreeState();
}

void MainWindow::GenHTML() {
    {
        // The lock lasts for the whole options dialog and report run inside OptionsHost.
        const MenuLock lock(actions_);
        options_->GenHTML(tree_, this);
    }
    ShowTreeState(); // a completed run is the tree's last publication
}

void MainWindow::ExitProg() {
    // Exit ends the program at once, without the close handler.
    QCoreApplication::exit(0);
}

void MainWindow::ViewStatistics() {
    // As in ImportGEDCOM, the table is put on its first row, which is the row the dialog reads.
    tree_.StatsTbl->MoveFirst();
    StatisticsDialog stats(*tree_.StatsTbl, {}, this);
    stats.exec();
}

void MainWindow::ViewDatabase() {
    options_->ViewDatabase(tree_, this);
}

void MainWindow::BrowseHtmlFiles() {
    // Both the filter and the pattern list .htm and .html, separated by a semicolon.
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

// Help and every other top-level window are closed before the event is accepted, so no secondary
// window outlives the main one.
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
