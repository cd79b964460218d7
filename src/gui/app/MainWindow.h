// The main window: the menu bar with every command, the status bar with the open database,
// and the enabling of commands by state.
#pragma once

#include "db/TreeDatabase.h"
#include "gui/ui/Platform.h"

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;

namespace rw::app {

class OptionsHost;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ui::Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A menu item by its control name ("CreateDb", "ImportGEDCOM", ...).
    QAction* Action(const QString& name) const;
    db::TreeDatabase& Tree() { return tree_; }
    const std::string& DatabasePath() const { return tree_.DatabasePath; }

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
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);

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
    std::unique_ptr<OptionsHost> options_;
};

// "Rootweave Version " + VersionText.
QString MainCaption();

} // namespace rw::app
