// The main window: the menu bar with every command, the summary of the open tree (or the next
// steps without one), the status bar with the open database, and the enabling of commands by
// state.
#pragma once

#include "db/TreeDatabase.h"
#include "gui/ui/Platform.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;

namespace rw::app {

class OptionsHost;
class SummaryPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ui::Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A menu item by its control name ("CreateDb", "ImportGEDCOM", ...).
    QAction* Action(const QString& name) const;
    db::TreeDatabase& Tree() { return tree_; }
    const std::string& DatabasePath() const { return tree_.DatabasePath; }

    // Opens the tree at path as File, Open does once a file is chosen; false, after saying
    // why, when it cannot be opened.
    bool OpenTree(const std::string& path);
    // Opens the tree named on the program's command line (its arguments after the options),
    // if there is one.
    void OpenGiven(const QStringList& arguments);

    // The commands, one per menu item.
    void CreateDb();
    void OpenDb();
    void CloseDb();
    void BrowserSetup();
    void ImportGEDCOM();
    void GenHTML();
    void ExitProg();
    void ViewStatistics();
    void ViewDatabase();
    void BrowseHtmlFiles();
    void ReportOptions();
    void HelpAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut, void (MainWindow::*command)());
    // Runs a menu command; a failure it did not expect is shown under the item's caption.
    void RunCommand(const QString& caption, void (MainWindow::*command)());
    void RunCommand(const QString& caption, const std::function<void()>& command);
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);
    // Title, status bar, central area and the recent trees, after every change of the tree.
    void ShowTreeState();
    void OpenRecent(const QString& path);
    void OpenSite(const QString& firstPage);
    void OpenFolder(const QString& folder);

    // Every menu item disabled while an import or a report run lasts, so that no command
    // (File, Close above all) pulls the tree from under it; the states before come back.
    class MenuLock {
    public:
        explicit MenuLock(const std::map<QString, QAction*>& actions);
        ~MenuLock();
        MenuLock(const MenuLock&) = delete;
        MenuLock& operator=(const MenuLock&) = delete;

    private:
        std::vector<std::pair<QAction*, bool>> states_;
    };

    ui::Platform& platform_;
    db::TreeDatabase tree_;
    std::map<QString, QAction*> actions_;
    std::vector<QAction*> recent_;
    QAction* recentSeparator_;
    SummaryPanel* summary_;
    QLabel* path_;
    std::unique_ptr<OptionsHost> options_;
};

// "Rootweave Version " + VersionText: the About box's caption.
QString MainCaption();
// The program's name, the main window's title without a tree.
QString ProgramTitle();

} // namespace rw::app
