// The family view and the notes viewer.
#include "gui/app/FamilyView.h"

#include "db/Individuals.h"
#include "db/TreeDatabase.h"
#include "text/Utf8.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rw::app {

namespace {

using text::TrimBlanks;

// Given names, then surname, each trimmed of blanks and joined by one space, so with both blank
// the result is a single space.
QString Names(const db::RecordSet& rs) {
    return QString::fromStdString(std::string(TrimBlanks(rs.Text("GivenNames"))) + " " +
                                  std::string(TrimBlanks(rs.Text("Surname"))));
}

// The edit has no parent until a layout row takes it, which the caller does at once.
QLineEdit* ReadOnly(const char* name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Looks up data1's RIN in IndiTbl to learn the sex. Seeks FamTbl on the husband or wife index for
// (rin, marrNo), then lists that family's children through ChildTbl by MRIN. Returns nullopt when
// the individual or the family is missing or the view is closed, otherwise the RIN of the child
// activated.
std::optional<std::int64_t> ShowFamilyView(db::TreeDatabase& tree, const db::RecordSet& data1,
                                           std::int64_t marrNo, const QString& spouseText,
                                           QWidget* parent) {
    db::RecordSet& indi = *tree.IndiTbl;
    const bool hadCurrent = indi.HasCurrent();
    // A bookmark is taken only when a record is current; the 0 is never used, because restoring
    // also checks hadCurrent.
    const db::Bookmark saved = hadCurrent ? indi.GetBookmark() : 0;
    const std::int64_t rin = data1.Number("RIN");
    if (!db::FindIndividual(indi, rin)) {
        return std::nullopt;
    }
    // The sex decides which side spouseText fills: for a man he is the father and the spouse the
    // mother, for anyone else the reverse.
    const bool male = TrimBlanks(indi.Text("Sex")) == "M";
    const QString father = male ? Names(indi) : spouseText;
    const QString mother = male ? spouseText : Names(data1);
    db::RecordSet& fam = *tree.FamTbl;
    fam.SelectIndex(male ? "HRIN" : "WRIN");
    // ">=" lands on the first key at or after (rin, marrNo), so the Husb/Wife test below rejects a
    // landing on another person's family.
    fam.Seek(">=", {rin, marrNo});
    if (fam.NoMatch() || fam.Eof() || fam.Number(male ? "Husb" : "Wife") != rin) {
        return std::nullopt; // no such family: nothing is shown
    }
    const std::int64_t mrin = fam.Number("MRIN");
    auto* children = new QListWidget;
    children->setObjectName("ChildList");
    db::RecordSet& child = *tree.ChildTbl;
    child.SelectIndex("ChildMRIN");
    child.Seek("=", {mrin});
    // Walks ChildMRIN entries while they still carry this mrin; each entry yields one item, even
    // when its RIN finds nobody.
    for (; !child.NoMatch() && !child.Eof() && child.Number("MRIN") == mrin; child.MoveNext()) {
        auto* item = new QListWidgetItem;
        if (db::FindIndividual(indi, child.Number("RIN"))) {
            QString entry = Names(indi);
            const std::string titl = indi.Text("Titl");
            // A non-blank title follows a comma, e.g. "John Smith, Jr".
            if (const std::string_view title = TrimBlanks(titl); !title.empty()) {
                entry += ", " + QString::fromStdString(std::string(title));
            }
            item->setText(entry);
            // The RIN in UserRole is what jump reads; 0 marks an entry that cannot be opened.
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(indi.Number("RIN")));
        } else {
            item->setText("Unknown"); // a child link naming no stored individual
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
        }
        children->addItem(item);
    }
    // The child lookups moved IndiTbl's current record, so the RIN index and the record current on
    // entry are put back before the dialog runs.
    indi.SelectIndex("RIN");
    if (hadCurrent) {
        indi.GotoBookmark(saved);
    }

    QDialog view(parent);
    view.setObjectName("Family");
    view.setWindowTitle("Family of " + father);
    auto* form = new QFormLayout;
    form->addRow("Father", ReadOnly("Father", father));
    form->addRow("Mother", ReadOnly("Mother", mother));
    form->addRow("Children", children);
    auto* close = new QPushButton("Close");
    close->setObjectName("CloseButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&view);
    layout->addLayout(form);
    layout->addLayout(buttons);
    view.resize(380, 320);
    // Stays empty unless a child with a nonzero RIN is activated; the Close button rejects and
    // leaves it empty.
    std::optional<std::int64_t> chosen;
    close->setAutoDefault(false); // Enter on a child jumps to the child, it does not close
    QObject::connect(close, &QPushButton::clicked, &view, &QDialog::reject);
    // Captures view and chosen by reference; both outlive the connections, which use view as
    // context and end with it.
    const auto jump = [&](QListWidgetItem* item) {
        const qlonglong childRin = item->data(Qt::UserRole).toLongLong();
        if (childRin != 0) {
            chosen = childRin;
            view.accept();
        }
    };
    // A double click or Enter on a child (activation), whichever the platform reports.
    QObject::connect(children, &QListWidget::itemDoubleClicked, &view, jump);
    QObject::connect(children, &QListWidget::itemActivated, &view, jump);
    // Selecting the first child lets Enter jump without a click.
    if (children->count() > 0) {
        children->setCurrentRow(0);
    }
    children->setFocus();
    // Blocks until a child is chosen or the view closes; the list and edits belong to view and are
    // deleted with it.
    view.exec();
    return chosen;
}

void ShowNotesViewer(const QString& name, const QString& notes, QWidget* parent) {
    QDialog viewer(parent);
    viewer.setObjectName("ViewNotes");
    viewer.setWindowTitle("General Notes");
    auto* label = new QLabel(name);
    label->setObjectName("NotesLabel");
    // CRLF pairs in the stored notes become single newlines before display.
    auto* text = new QPlainTextEdit(QString(notes).replace("\r\n", "\n"));
    text->setObjectName("Notes");
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* close = new QPushButton("Close");
    close->setObjectName("CloseButton");
    QObject::connect(close, &QPushButton::clicked, &viewer, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&viewer);
    layout->addWidget(label);
    layout->addWidget(text);
    layout->addLayout(buttons);
    viewer.resize(520, 400);
    viewer.exec();
}

} // namespace rw::app
