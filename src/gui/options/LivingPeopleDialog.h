// "Who Is Treated as Living": the people the rules call living, in name order, with the reason
// and what the pages show of them, and the marks that change a verdict. A mark is written to
// the tree at once and the list is worked out again.
#pragma once

#include "db/Database.h"
#include "gui/ui/Platform.h"
#include "privacy/LivingMode.h"
#include "privacy/PersonMarks.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QTableView;

namespace rw::options {

class LivingListModel;

class LivingPeopleDialog : public QDialog {
    Q_OBJECT
public:
    // The list under years (after a birth a person may still be living); mode says what the
    // pages show of them.
    LivingPeopleDialog(ui::Platform& platform, db::Database& database, LivingMode mode, int years,
                       QWidget* parent = nullptr);
    ~LivingPeopleDialog() override;

    // The number of people treated as living, as the list shows them now.
    std::int64_t LivingCount() const { return count_; }

private:
    void Refresh();
    void MarkCurrent(privacy::Mark mark);
    void EnableForCurrent();
    std::int64_t CurrentRin() const;

    ui::Platform& platform_;
    db::Database& database_;
    LivingMode mode_;
    int years_;
    std::int64_t count_ = 0;
    LivingListModel* model_;
    QTableView* table_;
    QLabel* countLabel_;
    QPushButton* markDeceased_;
    QPushButton* markPrivate_;
    QPushButton* clearMark_;
};

} // namespace rw::options
