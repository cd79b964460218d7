// The "Database Statistics" window: the statistics record of the open tree.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QVBoxLayout;

namespace rw::db {
class RecordSet;
}

namespace rw::app {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the current row of StatsTbl; after an import, the import's report is shown below.
    explicit StatisticsDialog(const db::RecordSet& stats,
                              const std::vector<std::string>& importReport = {},
                              QWidget* parent = nullptr);

    // A sentence under the figures, above the buttons: what became of an import that did
    // not complete.
    void ShowNote(const QString& note);

private:
    QVBoxLayout* layout_;
};

} // namespace rw::app
