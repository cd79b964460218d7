// The recently opened trees, in the settings beside the browser setting (group "RecentTrees",
// key "Paths").
#include "gui/app/RecentTrees.h"

#include <QFileInfo>
#include <QSettings>

namespace rw::app {

namespace {
constexpr const char* kKey = "RecentTrees/Paths";

void Store(const QStringList& paths) {
    QSettings("Rootweave", "Rootweave").setValue(kKey, paths);
}

// Two names of the same file (a relative one, a trailing "./") count as one tree.
QString Canonical(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

QStringList RecentTrees::List() {
    QStringList paths = QSettings("Rootweave", "Rootweave").value(kKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, kMost);
}

void RecentTrees::Add(const QString& path) {
    const QString added = Canonical(path);
    QStringList paths = List();
    paths.removeAll(added);
    paths.prepend(added);
    Store(paths.mid(0, kMost));
}

void RecentTrees::Remove(const QString& path) {
    QStringList paths = List();
    paths.removeAll(Canonical(path));
    paths.removeAll(path);
    Store(paths);
}

QString TreeName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(".rwdb", Qt::CaseInsensitive)) {
        name.chop(5);
    }
    return name;
}

} // namespace rw::app
