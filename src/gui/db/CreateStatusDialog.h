// The "Create Database" dialog: ready, creating (with progress and Cancel), done.
#pragma once

#include "gui/ui/Platform.h"
#include "options/CreateTree.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rw::db {

class CreateStatusDialog : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    CreateStatusDialog(ui::Platform& platform, std::string databasePath, QWidget* parent = nullptr);

    // The outcome of the creation; Cancelled also when the user declined to overwrite.
    std::optional<CreateOutcome> Outcome() const { return outcome_; }
    // True when the file existed and the user chose not to overwrite it: nothing was made,
    // and the user may pick another name.
    bool OverwriteDeclined() const { return overwriteDeclined_; }

    void SetText(std::string_view text) override;
    void SetRange(std::int64_t minimum, std::int64_t maximum) override;
    void SetValue(std::int64_t value) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class State { Ready, Creating, Done };
    void OkClicked();
    void CancelClicked();

    ui::Platform& platform_;
    std::string path_;
    State state_ = State::Ready;
    std::optional<CreateOutcome> outcome_;
    bool overwriteDeclined_ = false;
    QPushButton* ok_;
    QPushButton* cancel_;
    QLabel* fileInfo_;
    QProgressBar* progress_;
};

} // namespace rw::db
