// The main window: the menu bar with every command, the status bar with the open database,
// and the enabling of commands by state.
#pragma once

#include "db/TreeDatabase.h"
#include "ui/Platform.h"

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

class QAction;

namespace rw::app {

class DirectoryChooser;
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
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);
    void Opened();

    ui::Platform& platform_;
    db::TreeDatabase tree_;
    std::map<QString, QAction*> actions_;
    std::unique_ptr<OptionsHost> options_;
};

// "Rootweave Version " + VersionText.
QString MainCaption();

} // namespace rw::app
