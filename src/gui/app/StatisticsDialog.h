// The "Database Statistics" window: the statistics record of the open tree.
#pragma once

#include <QDialog>

namespace rw::db {
class RecordSet;
}

namespace rw::app {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the current row of StatsTbl.
    explicit StatisticsDialog(const db::RecordSet& stats, QWidget* parent = nullptr);
};

} // namespace rw::app
