// The database browser.
#include "gui/app/DatabaseBrowser.h"

#include "db/Individuals.h"
#include "gui/app/FamilyView.h"
#include "gui/app/IndividualListModel.h"
#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "gui/ui/Guarded.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace rw::app {

namespace {

using text::TrimBlanks;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString Trimmed(const db::RecordSet& rs, const char* field) {
    return Q(std::string(TrimBlanks(rs.Text(field))));
}

QLineEdit* Field(const char* name, int width = 0) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    if (width > 0) {
        edit->setMaximumWidth(width);
    }
    return edit;
}

// The fields of the details, each shown from the same-named field of the current individual.
const char* const kDetailFields[] = {"Refn",     "Sex",      "BirtDate", "BirtPlac", "BapmDate",
                                     "BapmPlac", "DeatDate", "DeatPlac", "DeatAge",  "BuriDate",
                                     "BuriPlac", "AdopDate", "AdopPlac"};

} // namespace

DatabaseBrowser::DatabaseBrowser(ui::Platform& platform, db::TreeDatabase& tree,
                                 const QString& okCaption,
                                 std::function<void(const db::RecordSet&)> onOk, QWidget* parent)
    : QDialog(parent), platform_(platform), tree_(tree), onOk_(std::move(onOk)) {
    setObjectName("BrowseList");
    setWindowTitle("Browse Surname List");
    const ui::BusyPointer busy;
    Searching = true;
    tree_.IndiTbl->SelectIndex("Name");
    data1_ = tree_.Db().OpenRecordSet("IndiTbl");
    data1_->SetIndex("Name");

    search_ = new QLineEdit;
    search_->setObjectName("SrchString");
    model_ = new IndividualListModel(tree_.Db(), this);
    grid_ = new QTableView;
    grid_->setObjectName("DBGrid1");
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    const int widths[] = {40, 130, 148, 52, 40}; // 600, 1950, 2220, 780 and 600 twips
    for (int c = 0; c < 5; ++c) {
        grid_->setColumnWidth(c, widths[c]);
    }
    grid_->setMinimumHeight(220);

    auto* identification = new QGroupBox("Identification");
    auto* idForm = new QFormLayout(identification);
    idForm->addRow("Refn:", Field("Refn", 120));
    idForm->addRow("RIN:", Field("Rin", 120));

    auto* statistical = new QGroupBox("Statistical");
    auto* stat = new QGridLayout(statistical);
    const struct {
        const char* label;
        const char* date;
        const char* place;
    } events[] = {{"Birth:", "BirtDate", "BirtPlac"},
                  {"Chr:", "BapmDate", "BapmPlac"},
                  {"Dth:", "DeatDate", "DeatPlac"},
                  {"Bur:", "BuriDate", "BuriPlac"},
                  {"Adpt:", "AdopDate", "AdopPlac"}};
    stat->addWidget(new QLabel("Sex:"), 0, 0);
    stat->addWidget(Field("Sex", 40), 0, 1);
    int line = 1;
    for (const auto& e : events) {
        stat->addWidget(new QLabel(e.label), line, 0);
        stat->addWidget(Field(e.date, 120), line, 1);
        stat->addWidget(Field(e.place), line, 2);
        ++line;
        if (std::string(e.date) == "DeatDate") {
            stat->addWidget(new QLabel("Age:"), line, 0);
            stat->addWidget(Field("DeatAge", 120), line, 1);
            ++line;
        }
    }
    auto* notes = new QPushButton("General Notes");
    notes->setObjectName("NotesButton");
    stat->addWidget(notes, line, 2, Qt::AlignRight);

    marriage_ = new QGroupBox("Marriage");
    marriage_->setObjectName("Frame4");
    marriage_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* marr = new QGridLayout(marriage_);
    spouses_ = new QComboBox;
    spouses_->setObjectName("SpouseList");
    marr->addWidget(new QLabel("Sp:"), 0, 0);
    marr->addWidget(spouses_, 0, 1, 1, 2);
    marr->addWidget(new QLabel("Marr:"), 1, 0);
    marr->addWidget(Field("MarrDate", 120), 1, 1);
    marr->addWidget(Field("MarrPlac"), 1, 2);
    marr->addWidget(new QLabel("Div:"), 2, 0);
    marr->addWidget(Field("Div", 40), 2, 1);

    auto* individual = new QGroupBox("Individual Data");
    auto* details = new QGridLayout(individual);
    details->addWidget(identification, 0, 0);
    details->addWidget(marriage_, 1, 0);
    details->addWidget(statistical, 0, 1, 2, 1);

    auto* ok = new QPushButton(okCaption);
    ok->setObjectName("OkButton");
    auto* help = new QPushButton("Help");
    help->setObjectName("Command1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Search:"));
    top->addWidget(search_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addWidget(individual);
    layout->addLayout(buttons);
    setTabOrder(search_, grid_);

    auto* menu = new QMenu(this);
    menu->setObjectName("mnuSelSpouse");
    // Every reaction reads the tree: a failure of the store is shown, not thrown into Qt.
    const auto guarded = [this](auto slot) {
        return ui::Guarded(platform_.prompter, "Browse Surname List", std::move(slot));
    };
    menu->addAction("Go To Spouse", this, guarded([this] { MoveToSpouse(); }))
        ->setObjectName("mnuGoTo");
    menu->addAction("View Family", this, guarded([this] { ViewFamily(); }))
        ->setObjectName("mnuViewFamily");
    menu->addAction("Cancel")->setObjectName("mnuCancel");
    connect(marriage_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(marriage_->mapToGlobal(at)); });

    connect(search_, &QLineEdit::textChanged, this,
            guarded([this](const QString& typed) { Search(typed); }));
    // The grid moves its current row before it reports the press: echo the row now.
    connect(grid_, &QAbstractItemView::pressed, this, guarded([this] {
                Searching = false;
                SelectionChanged();
            }));
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded([this] { CurrentRowChanged(); }));
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded([this] { SelectionChanged(); }));
    connect(spouses_, &QComboBox::currentIndexChanged, this,
            guarded([this](int entry) { SpouseChosen(entry); }));
    connect(notes, &QPushButton::clicked, this, guarded([this] { ShowNotes(); }));
    connect(help, &QPushButton::clicked, this, [this] { platform_.help.ShowHelpTopic(90); });
    connect(ok, &QPushButton::clicked, this, guarded([this] {
                if (data1_->HasCurrent()) {
                    onOk_(*data1_);
                }
                accept();
            }));
    search_->installEventFilter(this);
    grid_->installEventFilter(this);

    resize(720, 640);
    ui::CenterForm(this);
    ShowCurrent();
    ShowDetails();
    GetMarriageData();
    JustGotHere = true;
    // The list counts as entered once right after opening.
    QMetaObject::invokeMethod(this, &DatabaseBrowser::ListEntered, Qt::QueuedConnection);
}

DatabaseBrowser::~DatabaseBrowser() = default;

bool DatabaseBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == grid_) {
            ListEntered();
        } else if (watched == search_ && !Searching) {
            search_->selectAll();
            Searching = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString DatabaseBrowser::EchoText() const {
    if (!data1_->HasCurrent()) {
        return {};
    }
    return Trimmed(*data1_, "Surname") + "," + Trimmed(*data1_, "GivenNames");
}

void DatabaseBrowser::ListEntered() {
    if (JustGotHere) {
        JustGotHere = false;
        const QSignalBlocker quiet(search_); // the echo never starts a search
        search_->setText(EchoText());
        search_->setSelection(0, static_cast<int>(search_->text().size()));
        search_->setFocus();
    }
    if (Searching) {
        search_->setFocus();
    }
}

void DatabaseBrowser::ShowCurrent() {
    const int row = model_->RowOf(*data1_);
    if (row < 0) {
        return;
    }
    settingRow_ = true;
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->scrollTo(model_->index(row, 0));
    settingRow_ = false;
}

void DatabaseBrowser::CurrentRowChanged() {
    if (!settingRow_) {
        // The user moved in the grid: the current individual follows.
        const std::int64_t rowid = model_->RowidAt(grid_->currentIndex().row());
        if (rowid != 0) {
            data1_->GotoBookmark(rowid);
        }
    }
    if (!Searching) {
        const QSignalBlocker quiet(search_);
        search_->setText(EchoText());
    }
    ShowDetails();
    GetMarriageData();
}

void DatabaseBrowser::SelectionChanged() {
    if (!Searching) {
        const QSignalBlocker quiet(search_);
        search_->setText(EchoText());
        search_->update();
    }
}

void DatabaseBrowser::Search(const QString& typed) {
    if (!Searching) {
        return;
    }
    bool mismatch = true;
    const qsizetype comma = typed.indexOf(',');
    data1_->SelectIndex("Name");
    if (comma < 0) {
        const QString key = typed.trimmed().toUpper();
        data1_->Seek(">=", {key.toStdString()});
        if (data1_->NoMatch()) {
            data1_->MoveLast(); // past the last name: stay on the last individual
        }
        if (data1_->HasCurrent() &&
            Q(data1_->Text("Surname")).left(typed.trimmed().size()) == typed) {
            mismatch = false;
        }
    } else {
        // The surname part is cut to 20 characters; it is not padded with blanks, so that the
        // seek lands among the individuals of that surname.
        const QString surname = typed.left(comma).trimmed().toUpper().left(20);
        const QString given = typed.mid(comma + 1).trimmed();
        data1_->Seek(">=", {surname.toStdString(), given.toStdString()});
        if (data1_->NoMatch()) {
            data1_->MoveLast();
        }
        if (data1_->HasCurrent() &&
            Q(data1_->Text("GivenNames")).left(given.size()).toUpper() == given.toUpper()) {
            mismatch = false;
        }
    }
    ShowCurrent();
    ShowDetails();
    GetMarriageData();
    if (mismatch) {
        model_->Redraw();
    }
}

void DatabaseBrowser::ShowDetails() {
    if (!data1_->HasCurrent()) {
        return;
    }
    for (const char* field : kDetailFields) {
        findChild<QLineEdit*>(field)->setText(Q(data1_->Text(field)));
    }
    findChild<QLineEdit*>("Rin")->setText(Q(data1_->Text("RIN")));
}

void DatabaseBrowser::GetMarriageData() {
    const QSignalBlocker quiet(spouses_);
    while (spouses_->count() > 0) {
        spouses_->removeItem(spouses_->count() - 1);
    }
    auto clear = [this] {
        for (const char* f : {"MarrDate", "MarrPlac", "Div"}) {
            findChild<QLineEdit*>(f)->clear();
        }
    };
    if (!data1_->HasCurrent()) {
        clear();
        return;
    }
    const bool male = TrimBlanks(data1_->Text("Sex")) == "M";
    const char* side = male ? "Husb" : "Wife";
    const std::int64_t rin = data1_->Number("RIN");
    db::RecordSet& fam = *tree_.FamTbl;
    fam.SelectIndex(male ? "HRIN" : "WRIN");
    fam.Seek(">=", {rin, 1});
    if (fam.NoMatch() || fam.Number(side) != rin) {
        clear();
        return;
    }
    for (; !fam.Eof() && fam.Number(side) == rin; fam.MoveNext()) {
        const std::int64_t spouse = fam.Number(male ? "Wife" : "Husb");
        if (db::FindIndividual(*tree_.IndiTbl, spouse)) {
            spouses_->addItem(Trimmed(*tree_.IndiTbl, "GivenNames") + " " +
                                  Trimmed(*tree_.IndiTbl, "Surname"),
                              QVariant::fromValue<qlonglong>(fam.Number("MarrNo")));
        } else {
            spouses_->addItem("Unknown", QVariant::fromValue<qlonglong>(0));
        }
    }
    spouses_->setCurrentIndex(0);
    SpouseChosen(0);
}

void DatabaseBrowser::SpouseChosen(int entry) {
    const QString sex = findChild<QLineEdit*>("Sex")->text().trimmed();
    db::RecordSet& fam = *tree_.FamTbl;
    fam.SelectIndex(sex == "M" ? "HRIN" : "WRIN");
    const std::int64_t rin = findChild<QLineEdit*>("Rin")->text().toLongLong();
    const std::int64_t marrNo = entry >= 0 ? spouses_->itemData(entry).toLongLong() : 0;
    fam.Seek("=", {rin, marrNo});
    const bool found = !fam.NoMatch();
    for (const char* f : {"MarrDate", "MarrPlac", "Div"}) {
        findChild<QLineEdit*>(f)->setText(found ? Q(fam.Text(f)) : QString());
    }
}

bool DatabaseBrowser::SelectedMarriage(std::int64_t& marrNo, QString& spouseText) {
    if (spouses_->currentIndex() < 0) {
        return false;
    }
    marrNo = spouses_->currentData().toLongLong();
    spouseText = spouses_->currentText();
    return true;
}

void DatabaseBrowser::MoveToSpouse() {
    std::int64_t marrNo = 0;
    QString spouseText;
    if (!SelectedMarriage(marrNo, spouseText)) {
        platform_.prompter.Message(MessageIcon::Exclamation, "Go To Spouse", "Spouse Not Selected");
        return;
    }
    const bool male = TrimBlanks(data1_->Text("Sex")) == "M";
    db::RecordSet& fam = *tree_.FamTbl;
    fam.SelectIndex(male ? "HRIN" : "WRIN");
    fam.Seek("=", {data1_->Number("RIN"), marrNo});
    if (fam.NoMatch()) {
        return;
    }
    if (!db::FindIndividual(*tree_.IndiTbl, fam.Number(male ? "Wife" : "Husb"))) {
        return;
    }
    data1_->SelectIndex("Name");
    data1_->Seek("=", {tree_.IndiTbl->Text("Surname"), tree_.IndiTbl->Text("GivenNames")});
    ShowCurrent();
    model_->Redraw();
}

void DatabaseBrowser::ViewFamily() {
    std::int64_t marrNo = 0;
    QString spouseText;
    if (!SelectedMarriage(marrNo, spouseText)) {
        platform_.prompter.Message(MessageIcon::Exclamation, "View Family", "Spouse Not Selected");
        return;
    }
    if (const auto child = ShowFamilyView(tree_, *data1_, marrNo, spouseText, this)) {
        db::FindIndividual(*data1_, *child);
        data1_->SelectIndex("Name"); // the child stays current; the list keeps its order
        ShowCurrent();
        model_->Redraw();
    }
}

void DatabaseBrowser::ShowNotes() {
    db::RecordSet& notes = *tree_.NotesTbl;
    notes.SelectIndex("Notes");
    const std::int64_t rin = findChild<QLineEdit*>("Rin")->text().toLongLong();
    notes.Seek("=", {rin});
    if (notes.NoMatch()) {
        platform_.prompter.Message(MessageIcon::None, "", "No notes for this person");
        return;
    }
    ShowNotesViewer(Q(db::IndiName(*data1_)), Q(notes.Text("Notes")), this);
}

} // namespace rw::app
