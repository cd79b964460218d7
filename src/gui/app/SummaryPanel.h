// The main window's central area: with a tree open, what it holds, its last import and its
// last publication (with buttons to open the site and its folder); without one, the next
// steps: New, Open and the recent trees.
#pragma once

#include "gui/app/TreeSummary.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace rw::app {

class SummaryPanel : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPanel(QWidget* parent = nullptr);

    void ShowTree(const QString& name, const TreeSummary& summary);
    void ShowStart(const QStringList& recentTrees);

signals:
    void NewRequested();
    void OpenRequested();
    void RecentRequested(const QString& path);
    void OpenSiteRequested(const QString& firstPage);
    void OpenFolderRequested(const QString& folder);

private:
    QWidget* MakeTreePage();
    QWidget* MakeStartPage();

    QStackedWidget* pages_;
    QWidget* treePage_;
    QWidget* startPage_;
    QLabel* treeName_;
    QLabel* people_;
    QLabel* families_;
    QLabel* lastImport_;
    QLabel* lastPublication_;
    QPushButton* openSite_;
    QPushButton* openFolder_;
    QVBoxLayout* recentList_;
    QLabel* recentHeading_;
    QString firstPage_;
    QString folder_;
};

} // namespace rw::app
