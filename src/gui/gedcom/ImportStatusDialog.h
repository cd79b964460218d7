// The "Import GEDCOM" dialog: Start runs the import with a progress bar, Cancel asks to stop.
#pragma once

#include "base/Interaction.h"
#include "gedcom/ImportReport.h"
#include "gui/ui/Platform.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rw::db {
class TreeDatabase;
}

namespace rw::gedcom {

class ImportStatusDialog : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    ImportStatusDialog(ui::Platform& platform, db::TreeDatabase& tree, std::string gedcomPath,
                       QWidget* parent = nullptr);

    // True when the import ran to its end and was committed.
    bool Completed() const { return completed_; }
    // What a completed import did.
    const ImportReport& Report() const { return report_; }

    void SetText(std::string_view text) override;
    void SetRange(std::int64_t minimum, std::int64_t maximum) override;
    void SetValue(std::int64_t value) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Start();

    ui::Platform& platform_;
    db::TreeDatabase& tree_;
    std::string path_;
    bool pending_ = true;
    bool running_ = false;
    bool completed_ = false;
    ImportReport report_;
    double scale_ = 1.0; // byte counts beyond the range of int are scaled down
    QPushButton* start_;
    QPushButton* cancel_;
    QLabel* fileInfo_;
    QProgressBar* progress_;
};

} // namespace rw::gedcom
