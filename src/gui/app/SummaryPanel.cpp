// The main window's central area.
#include "gui/app/SummaryPanel.h"

#include "gui/app/RecentTrees.h"

#include <QCommandLinkButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace rw::app {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Only exactly 1 takes the singular. For example, Count(1, "person", "people") gives "1 person",
// and Count(2500, ...) gives "2,500 people" in an English locale.
QString Count(std::int64_t n, const char* one, const char* many) {
    return QLocale().toString(static_cast<qlonglong>(n)) + " " + (n == 1 ? one : many);
}

QLabel* Heading(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}

// Values wrap, so a long file name or folder does not widen the window.
QLabel* Value(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The date of the last run as the settings keep it ("2026-12-12T21:40"), read as words do.
QString ReadableDate(const std::string& iso) {
    // Only the separator changes; the date and time keep their order.
    return Q(iso).replace('T', ' ');
}

// There are three cases. With a recorded import, the text gives its file, date and counts. Without
// one, an empty tree reads "Nothing imported yet", while a tree that holds people reads "Not
// recorded in this tree". For example, 120 individuals and 1 family read "120 people and 1 family
// added".
QString ImportText(const TreeSummary& summary) {
    if (!summary.lastImport) {
        return summary.individuals == 0 ? "Nothing imported yet" : "Not recorded in this tree";
    }
    const TreeSummary::Import& i = *summary.lastImport;
    return Q(i.file) + ", " + Q(i.date) + ": " + Count(i.individuals, "person", "people") +
           " and " + Count(i.families, "family", "families") + " added";
}

// Pages and date are each left out when empty, and the folder always follows on its own line.
// Pages is text, so only exactly "1" reads "1 page"; "12" reads "12 pages".
QString PublicationText(const TreeSummary& summary) {
    if (!summary.lastPublication) {
        return "Not published yet";
    }
    const TreeSummary::Publication& p = *summary.lastPublication;
    QString text = Q(p.report);
    if (!p.pages.empty()) {
        const bool one = p.pages == "1";
        text += ", " + Q(p.pages) + (one ? " page" : " pages");
    }
    if (!p.date.empty()) {
        text += ", " + ReadableDate(p.date);
    }
    return text + "\nin " + Q(p.folder);
}

// A page that scrolls when the window is smaller than what it shows.
QScrollArea* Scrolling(QWidget* page) {
    // With setWidgetResizable, the page fills the area when there is room, and scrollbars appear
    // only when the page needs more space than the window gives it.
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

// Both pages are built once and kept in the stack. ShowTree and ShowStart refill one of them and
// make it current.
SummaryPanel::SummaryPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("Summary");
    pages_ = new QStackedWidget;
    treePage_ = Scrolling(MakeTreePage());
    treePage_->setObjectName("TreePage");
    startPage_ = Scrolling(MakeStartPage());
    startPage_->setObjectName("StartPage");
    pages_->addWidget(treePage_);
    pages_->addWidget(startPage_);
    auto* layout = new QVBoxLayout(this);
    // With no margins, the stack fills the whole central area.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

QWidget* SummaryPanel::MakeTreePage() {
    treeName_ = Heading({}, "TreeName");
    people_ = Value("People");
    families_ = Value("Families");
    lastImport_ = Value("LastImport");
    lastPublication_ = Value("LastPublication");
    openSite_ = new QPushButton("Open &site");
    openSite_->setObjectName("OpenSite");
    // Alt+F opens the File menu, so the folder button takes its access key from "o".
    openFolder_ = new QPushButton("Open f&older");
    openFolder_->setObjectName("OpenFolder");
    // The buttons emit the paths stored by the last ShowTree, not values looked up when clicked.
    connect(openSite_, &QPushButton::clicked, this, [this] { emit OpenSiteRequested(firstPage_); });
    connect(openFolder_, &QPushButton::clicked, this,
            [this] { emit OpenFolderRequested(folder_); });

    auto* form = new QFormLayout;
    form->addRow("People:", people_);
    form->addRow("Families:", families_);
    form->addRow("Last import:", lastImport_);
    form->addRow("Last publication:", lastPublication_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openSite_);
    buttons->addWidget(openFolder_);
    buttons->addStretch();
    form->addRow(QString(), buttons);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(treeName_);
    layout->addSpacing(6);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* SummaryPanel::MakeStartPage() {
    auto* intro = new QLabel("Make a new tree and import a GEDCOM file into it, or open a tree "
                             "you made before.");
    intro->setObjectName("NextSteps");
    intro->setWordWrap(true);
    auto* newTree = new QPushButton("&New tree...");
    newTree->setObjectName("NewTree");
    auto* openTree = new QPushButton("&Open tree...");
    openTree->setObjectName("OpenTree");
    // Clicks are passed on as this panel's own signals; the main window decides what New and Open
    // do.
    connect(newTree, &QPushButton::clicked, this, &SummaryPanel::NewRequested);
    connect(openTree, &QPushButton::clicked, this, &SummaryPanel::OpenRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newTree);
    buttons->addWidget(openTree);
    buttons->addStretch();

    // The heading and the list are kept as members because ShowStart refills the list and hides
    // the heading when no tree is listed.
    recentHeading_ = new QLabel("Recent trees:");
    recentHeading_->setObjectName("RecentHeading");
    recentList_ = new QVBoxLayout;
    recentList_->setSpacing(0);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading("No tree is open", "NoTree"));
    layout->addWidget(intro);
    layout->addLayout(buttons);
    layout->addSpacing(10);
    layout->addWidget(recentHeading_);
    layout->addLayout(recentList_);
    layout->addStretch();
    return page;
}

void SummaryPanel::ShowTree(const QString& name, const TreeSummary& summary) {
    treeName_->setText(name);
    people_->setText(QLocale().toString(static_cast<qlonglong>(summary.individuals)));
    families_->setText(QLocale().toString(static_cast<qlonglong>(summary.families)));
    lastImport_->setText(ImportText(summary));
    lastPublication_->setText(PublicationText(summary));
    // The paths are cleared first, so a tree without a publication hides both buttons instead of
    // keeping the previous tree's.
    firstPage_.clear();
    folder_.clear();
    if (summary.lastPublication) {
        firstPage_ = Q(summary.lastPublication->firstPage);
        folder_ = Q(summary.lastPublication->folder);
    }
    openSite_->setVisible(!firstPage_.isEmpty());
    openFolder_->setVisible(!folder_.isEmpty());
    pages_->setCurrentWidget(treePage_);
}

void SummaryPanel::ShowStart(const QStringList& recentTrees) {
    // takeAt returns null once the layout is empty, which ends the loop. Both the item and its
    // button are deleted, so repeated calls do not pile up buttons.
    while (QLayoutItem* item = recentList_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int number = 0;
    for (const QString& path : recentTrees) {
        ++number;
        // Numbering starts at 1 and gives each button an access key, the same as the File menu's
        // recent items, for example "&1 family" with the full path as its description.
        auto* button =
            new QCommandLinkButton("&" + QString::number(number) + " " + TreeName(path), path);
        button->setObjectName("Recent" + QString::number(number));
        connect(button, &QPushButton::clicked, this, [this, path] { emit RecentRequested(path); });
        recentList_->addWidget(button);
    }
    recentHeading_->setVisible(!recentTrees.isEmpty());
    pages_->setCurrentWidget(startPage_);
}

} // namespace rw::app
