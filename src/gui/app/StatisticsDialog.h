// The "Database Statistics" window: the statistics record of the open tree.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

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
};

} // namespace rw::app
