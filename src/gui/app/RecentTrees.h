// The trees the user opened last, newest first, kept in the per-user settings so that File and
// the main window's start page can offer them again.
#pragma once

#include <QString>
#include <QStringList>

namespace rw::app {

class RecentTrees {
public:
    static constexpr int kMost = 5;

    // The remembered trees, newest first, at most kMost of them.
    static QStringList List();
    // Puts path first (an older entry of the same file goes), keeping at most kMost.
    static void Add(const QString& path);
    static void Remove(const QString& path);
};

// The name a tree goes by: its file name without the ".rwdb" extension.
QString TreeName(const QString& path);

} // namespace rw::app
