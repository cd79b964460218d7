// The database browser.
#include "gui/app/DatabaseBrowser.h"

#include "db/Individuals.h"
#include "gui/app/FamilyView.h"
#include "gui/app/IndividualListModel.h"
#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "gui/ui/Guarded.h"
#include "privacy/PrivacyChoice.h"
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
#include <QKeyEvent>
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

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Reads a text field of the record set's current record and trims the blanks around it before
// display.
QString Trimmed(const db::RecordSet& rs, const char* field) {
    return Q(std::string(TrimBlanks(rs.Text(field))));
}

QPushButton* Button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter belongs to the search box and the list
    return button;
}

// A detail shown from its start: a long place reads "Newport, Isle of Wight, England", not
// its last letters.
void SetShown(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

// Every field is a read-only display; a width of 0 sets no maximum, so places and names take
// whatever room the layout leaves.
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

// "yes (no death or burial; born 1952)", "no (a death or burial is given)".
QString LivingText(const privacy::Verdict& verdict) {
    // Only the verdict's living flag chooses yes or no; the reason in brackets comes from
    // ReasonText.
    return QString(verdict.living ? "yes (" : "no (") + Q(privacy::ReasonText(verdict)) + ")";
}

} // namespace

// data1_ is the browser's own record set in Name order, and its current record is the individual
// that the grid, the search box and every detail field follow. The tree's shared record sets
// (FamTbl, ChildTbl, IndiTbl) are moved freely by the look-ups here. chooser_ is true only for the
// "Ok" caption, when the dialog is opened to pick a person.
DatabaseBrowser::DatabaseBrowser(ui::Platform& platform, db::TreeDatabase& tree,
                                 const QString& okCaption,
                                 std::function<void(const db::RecordSet&)> onOk, QWidget* parent,
                                 std::optional<int> livingYears)
    : QDialog(parent), platform_(platform), tree_(tree), onOk_(std::move(onOk)),
      chooser_(okCaption == "Ok") {
    setObjectName("BrowseList");
    setWindowTitle("Browse Surname List");
    const ui::BusyPointer busy;
    // While Searching is true, typing in the box seeks; once it is false the grid owns the current
    // row and the box only echoes it.
    Searching = true;
    tree_.IndiTbl->SelectIndex("Name");
    data1_ = tree_.Db().OpenRecordSet("IndiTbl");
    data1_->SetIndex("Name");
    // The living verdicts are found once for the whole tree, from the caller's livingYears or else
    // the stored privacy choice, together with the current year; ShowDetails only looks them up by
    // RIN.
    living_ = privacy::LivingPeople::Find(
        tree_.Db(),
        {livingYears.value_or(privacy::ReadPrivacyChoice(tree_.Db()).years), privacy::ThisYear()});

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
    // Rows have a fixed height of the font's line height plus 6 pixels, so a 16-pixel font gives
    // 22-pixel rows.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    // The starting widths of Refn, Surname, Given Names, Titl and RIN; the width the window
    // gains goes to the names and the title, which are the long ones.
    const int widths[] = {40, 130, 148, 52, 48};
    QHeaderView* header = grid_->horizontalHeader();
    for (int c = 0; c < 5; ++c) {
        grid_->setColumnWidth(c, widths[c]);
        // Columns 1 to 3 stretch; columns 0 and 4 keep their set widths but can be dragged.
        header->setSectionResizeMode(c, c >= 1 && c <= 3 ? QHeaderView::Stretch
                                                         : QHeaderView::Interactive);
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
    // line counts grid rows. Sex takes row 0 and each event one row, and Death takes one more for
    // Age, so the events fill rows 1 to 6, Living goes in row 7 and the Notes button in row 8.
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
    stat->addWidget(new QLabel("Living:"), line, 0);
    stat->addWidget(Field("Living"), line, 1, 1, 2);
    ++line;
    auto* notes = Button("NotesButton", "General &Notes");
    stat->addWidget(notes, line, 2, Qt::AlignRight);

    marriage_ = new QGroupBox("Marriage");
    marriage_->setObjectName("Frame4");
    // A right click on the marriage frame pops up the menu built below, at the click point mapped
    // to screen coordinates.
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
    auto* goToSpouse = Button("GoToSpouse", "Go To &Spouse");
    auto* viewFamily = Button("ViewFamily", "View &Family");
    auto* marriageButtons = new QHBoxLayout;
    marriageButtons->addStretch();
    marriageButtons->addWidget(goToSpouse);
    marriageButtons->addWidget(viewFamily);
    marr->addLayout(marriageButtons, 3, 0, 1, 3);

    auto* parents = new QGroupBox("Parents");
    auto* par = new QGridLayout(parents);
    auto* goToFather = Button("GoToFather", "Go To F&ather");
    auto* goToMother = Button("GoToMother", "Go To &Mother");
    par->addWidget(new QLabel("Father:"), 0, 0);
    par->addWidget(Field("Father"), 0, 1);
    par->addWidget(goToFather, 0, 2);
    par->addWidget(new QLabel("Mother:"), 1, 0);
    par->addWidget(Field("Mother"), 1, 1);
    par->addWidget(goToMother, 1, 2);

    auto* individual = new QGroupBox("Individual Data");
    auto* details = new QGridLayout(individual);
    details->addWidget(identification, 0, 0);
    details->addWidget(marriage_, 1, 0);
    details->addWidget(parents, 2, 0);
    details->addWidget(statistical, 0, 1, 3, 1);

    auto* ok = Button("OkButton", okCaption);
    auto* help = Button("Command1", "Help");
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
    menu->addAction("Go To Father", this, guarded([this] { MoveToParent(true); }))
        ->setObjectName("mnuGoToFather");
    menu->addAction("Go To Mother", this, guarded([this] { MoveToParent(false); }))
        ->setObjectName("mnuGoToMother");
    // Cancel has no slot, so choosing it only closes the menu.
    menu->addAction("Cancel")->setObjectName("mnuCancel");
    connect(marriage_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(marriage_->mapToGlobal(at)); });

    // Each keystroke seeks again from the whole text, not from the previous match.
    connect(search_, &QLineEdit::textChanged, this,
            guarded([this](const QString& typed) { Search(typed); }));
    // The grid moves its current row before it reports the press: echo the row now.
    connect(grid_, &QAbstractItemView::pressed, this, guarded([this] {
                // A press hands the box over to echoing: Searching turns false before the echo, so
                // the written name is not taken as a search.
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
    connect(goToSpouse, &QPushButton::clicked, this, guarded([this] { MoveToSpouse(); }));
    connect(viewFamily, &QPushButton::clicked, this, guarded([this] { ViewFamily(); }));
    connect(goToFather, &QPushButton::clicked, this, guarded([this] { MoveToParent(true); }));
    connect(goToMother, &QPushButton::clicked, this, guarded([this] { MoveToParent(false); }));
    connect(help, &QPushButton::clicked, this, [this] { platform_.help.ShowHelpTopic(90); });
    // onOk_ gets the current record only when there is one; the dialog is accepted either way.
    connect(ok, &QPushButton::clicked, this, guarded([this] {
                if (data1_->HasCurrent()) {
                    onOk_(*data1_);
                }
                accept();
            }));
    // Both widgets are filtered for Enter and for focus changes; eventFilter handles them.
    search_->installEventFilter(this);
    grid_->installEventFilter(this);

    resize(760, 700);
    ui::CenterForm(this);
    // The details are filled for whatever record data1_ is on after SetIndex, before any search.
    // JustGotHere is set afterwards, so the first ListEntered echoes that record into the search
    // box.
    ShowCurrent();
    ShowDetails();
    GetMarriageData();
    JustGotHere = true;
    // The list counts as entered once right after opening.
    QMetaObject::invokeMethod(this, &DatabaseBrowser::ListEntered, Qt::QueuedConnection);
}

DatabaseBrowser::~DatabaseBrowser() = default;

bool DatabaseBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed only in the two cases below; in any other case, such as Enter in the
        // grid of a browser that is not choosing, it goes on to the widget.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter chooses the person when the browser was opened to choose one; otherwise
            // Enter in the search box goes on to the list, where the arrow keys move.
            if (chooser_ && (watched == search_ || watched == grid_)) {
                // The Ok button is found by the object name that Button gave it; renaming it would
                // make findChild return null here.
                findChild<QPushButton*>("OkButton")->click();
                return true;
            }
            if (watched == search_) {
                grid_->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == grid_) {
            // Every focus on the grid goes through ListEntered; the first call after opening sends
            // the focus back to the search box instead.
            ListEntered();
        } else if (watched == search_ && !Searching) {
            search_->selectAll();
            Searching = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The echo is "Surname,GivenNames" with no space, the form Search reads: the text before the comma
// as surname, the text after it as given names.
QString DatabaseBrowser::EchoText() const {
    if (!data1_->HasCurrent()) {
        return {};
    }
    return Trimmed(*data1_, "Surname") + "," + Trimmed(*data1_, "GivenNames");
}

// JustGotHere makes only the first call after opening, whether it is queued from the constructor
// or comes from the grid gaining focus, echo the name and give the focus to the search box.
void DatabaseBrowser::ListEntered() {
    if (JustGotHere) {
        JustGotHere = false;
        const QSignalBlocker quiet(search_); // the echo never starts a search
        search_->setText(EchoText());
        search_->setSelection(0, static_cast<int>(search_->text().size()));
        search_->setFocus();
        return;
    }
    // The list keeps the focus it was given, by Tab, Enter or a click: the arrow keys move in
    // it and the search box echoes each row.
    Searching = false;
}

// settingRow_ marks the grid move as made by code, so that CurrentRowChanged does not move data1_
// back to the row's bookmark. A RowOf result below 0 means the record has no row, and the grid is
// left as it was.
void DatabaseBrowser::ShowCurrent() {
    const int row = model_->RowOf(*data1_);
    if (row < 0) {
        return;
    }
    settingRow_ = true;
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtCenter);
    settingRow_ = false;
}

// Runs for moves made by the user and by ShowCurrent alike; only a move by the user repositions
// data1_, by the row's rowid, and a rowid of 0 moves nothing.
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

// While Searching is true the box holds what the user typed and is left alone.
void DatabaseBrowser::SelectionChanged() {
    if (!Searching) {
        const QSignalBlocker quiet(search_);
        search_->setText(EchoText());
        search_->update();
    }
}

// Text without a comma seeks the Name index by the upper-cased text; text with a comma seeks by
// surname and given names. In both cases a seek past the end lands on the last individual. For
// example, "smi" seeks to the first name at or after "SMI", and "Smith, J" seeks surname "SMITH"
// with given names "J".
void DatabaseBrowser::Search(const QString& typed) {
    // When the grid owns the current row, changes of the box's text seek nothing.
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
    // The current row and details are updated in both cases; a mismatch only adds a full redraw of
    // the model.
    if (mismatch) {
        model_->Redraw();
    }
}

// Every detail field is refilled from the current record, so no value of the previous person
// remains; with no current record the fields keep what they showed.
void DatabaseBrowser::ShowDetails() {
    if (!data1_->HasCurrent()) {
        return;
    }
    for (const char* field : kDetailFields) {
        SetShown(findChild<QLineEdit*>(field), Trimmed(*data1_, field));
    }
    // SpouseChosen and ShowNotes read this field back as a number, so they take the person from
    // the display, not from data1_.
    findChild<QLineEdit*>("Rin")->setText(Q(data1_->Text("RIN")));
    SetShown(findChild<QLineEdit*>("Living"), LivingText(living_.Of(data1_->Number("RIN"))));
    ShowParents();
}

void DatabaseBrowser::ShowParents() {
    // Both RINs are reset first, so a person with no child record shows empty parents and disabled
    // Go To buttons; otherwise the parents are the husband and wife of the family of the ChildTbl
    // record the seek finds.
    fatherRin_ = 0;
    motherRin_ = 0;
    db::RecordSet& child = *tree_.ChildTbl;
    child.SelectIndex("ChildRIN");
    child.Seek("=", {data1_->Number("RIN")});
    db::RecordSet& fam = *tree_.FamTbl;
    if (!child.NoMatch()) {
        fam.SelectIndex("MRIN");
        fam.Seek("=", {child.Number("MRIN")});
        if (!fam.NoMatch()) {
            fatherRin_ = fam.Number("Husb");
            motherRin_ = fam.Number("Wife");
        }
    }
    // FindIndividual positions IndiTbl on each parent, so the name is read from there; fatherRin_
    // and motherRin_ are what MoveToParent later uses.
    for (auto& [field, rin] : {std::pair{"Father", &fatherRin_}, {"Mother", &motherRin_}}) {
        QString name;
        if (*rin != 0 && !db::FindIndividual(*tree_.IndiTbl, *rin)) {
            *rin = 0; // a family naming a person the tree lacks
        }
        if (*rin != 0) {
            name = Trimmed(*tree_.IndiTbl, "GivenNames") + " " + Trimmed(*tree_.IndiTbl, "Surname");
        }
        SetShown(findChild<QLineEdit*>(field), name);
    }
    findChild<QPushButton*>("GoToFather")->setEnabled(fatherRin_ != 0);
    findChild<QPushButton*>("GoToMother")->setEnabled(motherRin_ != 0);
}

void DatabaseBrowser::MoveToParent(bool father) {
    MoveTo(father ? fatherRin_ : motherRin_);
}

void DatabaseBrowser::MoveTo(std::int64_t rin) {
    // FindIndividual positions data1_ itself on the person; a RIN of 0, or a person not found,
    // returns before anything on screen changes.
    if (rin == 0 || !db::FindIndividual(*data1_, rin)) {
        return;
    }
    data1_->SelectIndex("Name"); // the person stays current; the list keeps its order
    ShowCurrent();
    // ShowCurrent's setCurrentIndex emits currentRowChanged when the row moves, and
    // CurrentRowChanged then refreshes the details.
    model_->Redraw();
}

void DatabaseBrowser::GetMarriageData() {
    // Blocking the combo's signals keeps SpouseChosen from running on each removal and addition;
    // it is called once by hand at the end.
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
    // A person whose Sex is not "M", for example female or blank, is looked up as the wife.
    const bool male = TrimBlanks(data1_->Text("Sex")) == "M";
    const char* side = male ? "Husb" : "Wife";
    const std::int64_t rin = data1_->Number("RIN");
    db::RecordSet& fam = *tree_.FamTbl;
    fam.SelectIndex(male ? "HRIN" : "WRIN");
    // On the HRIN or WRIN index, keyed by spouse RIN and marriage number, a seek at (rin, 1)
    // reaches this person's first family; if it lands on another person's family, the person has
    // none.
    fam.Seek(">=", {rin, 1});
    if (fam.NoMatch() || fam.Number(side) != rin) {
        clear();
        return;
    }
    // Each family of the person adds one entry whose data is its MarrNo. A spouse missing from
    // IndiTbl shows as "Unknown" with data 0.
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
    // The first marriage is shown; since signals are blocked, SpouseChosen is called directly.
    spouses_->setCurrentIndex(0);
    SpouseChosen(0);
}

void DatabaseBrowser::SpouseChosen(int entry) {
    // The side is taken from the displayed Sex and Rin fields. For example, for RIN 15, a man,
    // with marrNo 2, the seek is (15, 2) on HRIN; entry -1, an empty list, seeks marrNo 0.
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

// marrNo and spouseText are written only when an entry is chosen; an empty spouse list gives
// false.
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
    // The spouse is found again in data1_ on the Name index by IndiTbl's surname and given names;
    // data1_ ends on the record that index finds for that pair.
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
    // When ShowFamilyView returns a RIN, that person becomes current in data1_.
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
    // Notes are looked up by the RIN in the Rin field; a person with no notes record gets only a
    // message.
    const std::int64_t rin = findChild<QLineEdit*>("Rin")->text().toLongLong();
    notes.Seek("=", {rin});
    if (notes.NoMatch()) {
        platform_.prompter.Message(MessageIcon::None, "", "No notes for this person");
        return;
    }
    ShowNotesViewer(Q(db::IndiName(*data1_)), Q(notes.Text("Notes")), this);
}

} // namespace rw::app
