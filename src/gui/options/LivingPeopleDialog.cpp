// The list of the people treated as living, and their marks.
#include "gui/options/LivingPeopleDialog.h"

#include "gui/options/LivingListModel.h"
#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "gui/ui/Guarded.h"
#include "privacy/LivingPeople.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace rw::options {

namespace {

// The button is made without a parent; adding it to the dialog's layout makes the dialog its
// parent, so the dialog deletes it.
QPushButton* Button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter closes the list, whatever has the focus
    return button;
}

// The explicit length means the view need not end in a NUL, and its bytes are read as UTF-8.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Only exactly 1 takes the singular; 0 gives "0 people are treated as living."
QString CountText(std::int64_t n) {
    return n == 1 ? QString("1 person is treated as living.")
                  : QString("%1 people are treated as living.").arg(n);
}

} // namespace

// The platform and the database are held by reference, so both must outlive the dialog.
LivingPeopleDialog::LivingPeopleDialog(ui::Platform& platform, db::Database& database,
                                       LivingMode mode, int years, QWidget* parent)
    : QDialog(parent), platform_(platform), database_(database), mode_(mode), years_(years) {
    setObjectName("LivingPeople");
    setWindowTitle("Who Is Treated as Living");

    countLabel_ = new QLabel;
    countLabel_->setObjectName("LivingCount");
    model_ = new LivingListModel(this);
    table_ = new QTableView;
    table_->setObjectName("LivingList");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same fixed height, the font height plus 6 pixels (a 16-pixel font gives
    // 22-pixel rows), so the view never measures rows one by one.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // These fix the widths of the first three columns; the last column stretches to fill what is
    // left.
    const int widths[] = {60, 200, 220};
    for (int c = 0; c < 3; ++c) {
        table_->setColumnWidth(c, widths[c]);
    }
    table_->setMinimumHeight(240);

    markDeceased_ = Button("MarkDeceased", "Mark &Deceased");
    markPrivate_ = Button("MarkPrivate", "Mark &Private");
    clearMark_ = Button("ClearMark", "Clear &Mark");
    auto* close = new QPushButton("&Close");
    close->setObjectName("CloseButton");
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(markDeceased_);
    buttons->addWidget(markPrivate_);
    buttons->addWidget(clearMark_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(countLabel_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    // A mark reaches the tree: a failure of the store is shown and the list stays as it was.
    const auto guarded = [this](auto slot) {
        return ui::Guarded(platform_.prompter, "Who Is Treated as Living", std::move(slot));
    };
    connect(markDeceased_, &QPushButton::clicked, this,
            guarded([this] { MarkCurrent(privacy::Mark::Deceased); }));
    connect(markPrivate_, &QPushButton::clicked, this,
            guarded([this] { MarkCurrent(privacy::Mark::Private); }));
    connect(clearMark_, &QPushButton::clicked, this,
            guarded([this] { MarkCurrent(privacy::Mark::None); }));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The table only has a selection model once setModel has run, so this connection must come
    // after that call.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded([this] { EnableForCurrent(); }));

    // The first Refresh makes the first row current when there are rows, so the buttons start
    // enabled for it.
    Refresh();
    resize(760, 480);
    ui::CenterForm(this);
    table_->setFocus();
}

LivingPeopleDialog::~LivingPeopleDialog() = default;

void LivingPeopleDialog::Refresh() {
    const ui::BusyPointer busy;
    // With no current row, row() is -1; clamping it to 0 makes the first row current.
    const int row = std::max(table_->currentIndex().row(), 0);
    const privacy::LivingPeople people =
        privacy::LivingPeople::Find(database_, {years_, privacy::ThisYear()});
    count_ = people.LivingCount();
    // Every row gets the same text in its last column, worked out from mode_.
    model_->SetRows(privacy::ListLiving(database_, people), Q(LivingModeEffect(mode_)));
    countLabel_->setText(CountText(count_));
    // The row where the marked person was: the next person, or the same one still living.
    if (model_->rowCount() > 0) {
        // Clamping keeps the index in range. For example, if the person in row 4 of 5 is marked
        // Deceased, 4 rows remain and min(4, 3) makes row 3 current.
        table_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    }
    // This is called directly because no row-change signal comes when the list is empty or the
    // current row stays the same.
    EnableForCurrent();
}

std::int64_t LivingPeopleDialog::CurrentRin() const {
    // With no current row the index is -1, and RinAt gives 0, so 0 always means that no person is
    // chosen.
    return model_->RinAt(table_->currentIndex().row());
}

void LivingPeopleDialog::EnableForCurrent() {
    const std::int64_t rin = CurrentRin();
    // The mark is read from the database only for a real RIN. Deceased stays enabled whatever the
    // mark, while Private and Clear are disabled when they would change nothing.
    const privacy::Mark mark = rin != 0 ? privacy::MarkOf(database_, rin) : privacy::Mark::None;
    markDeceased_->setEnabled(rin != 0);
    markPrivate_->setEnabled(rin != 0 && mark != privacy::Mark::Private);
    clearMark_->setEnabled(rin != 0 && mark != privacy::Mark::None);
}

void LivingPeopleDialog::MarkCurrent(privacy::Mark mark) {
    if (const std::int64_t rin = CurrentRin(); rin != 0) {
        // If SetMark throws, Refresh and setFocus are skipped, which leaves the list as it was.
        privacy::SetMark(database_, rin, mark);
        Refresh();
    }
    // Focus goes back to the table after a click so that the arrow keys keep moving through the
    // list.
    table_->setFocus();
}

} // namespace rw::options
