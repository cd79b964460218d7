// The database browser, the family view and the notes viewer on a small hand-built tree; the
// grid's model under Qt's model tester.
#include "gui/app/DatabaseBrowser.h"

#include "gui/GuiTestSupport.h"
#include "support/TreeFixture.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace rw;
using namespace rw::test;

namespace {

class DatabaseBrowserTest : public ::testing::Test, protected TestPlatform, protected TreeFixture {
protected:
    DatabaseBrowserTest() {
        Indi(1, "John", "SMITH", "M", {{"Refn", "R1"}, {"BirtDate", "1850"}});
        Indi(2, "Mary", "JONES", "F");
        Indi(3, "Ann", "BROWN", "F");
        Indi(4, "Adam", "SMITH", "M");
        Indi(5, "Jon", "SMITH", "M");
        Indi(6, "Tim", "SMITH", "M", {{"Titl", "Jr."}});
        Indi(7, "Zoe", "ABCDEFGHIJKLMNOPQRST", "F");
        Indi(8, "Kim", "SMYTHE", "M");
        // Mary married Kim first and John second; the families are stored second one first.
        Fam(11, 1, 2, 2, {{"MarrDate", "1880"}, {"MarrPlac", "Salem"}, {"Div", "N"}});
        Fam(10, 8, 2, 1, {{"MarrDate", "1870"}});
        Fam(12, 1, 0, 1); // John's first family has no wife
        Child(11, 6);
        Child(11, 5);
        Child(10, 4);
        Note(2, "Mary kept a diary.\r\n\r\nIt is lost.");
    }

    void Open() {
        browser = std::make_unique<app::DatabaseBrowser>(
            platform, tree, "Close", [this](const db::RecordSet& r) { chosen = r.Number("RIN"); });
        browser->show();
        QApplication::processEvents();
    }
    QString Field(const char* name) { return browser->findChild<QLineEdit*>(name)->text(); }
    QLineEdit* SearchBox() { return browser->findChild<QLineEdit*>("SrchString"); }
    QComboBox* Spouses() { return browser->findChild<QComboBox*>("SpouseList"); }
    QTableView* Grid() { return browser->findChild<QTableView*>("DBGrid1"); }
    // The RIN shown in the grid's current row.
    QString GridRin() {
        return Grid()->model()->index(Grid()->currentIndex().row(), 4).data().toString();
    }
    void Type(const QString& text) { SearchBox()->setText(text); }

    std::unique_ptr<app::DatabaseBrowser> browser;
    std::int64_t chosen = 0;
};

TEST_F(DatabaseBrowserTest, OpensOnTheFirstNameWithItsEchoSelected) {
    Open();
    EXPECT_EQ(Field("Rin"), "7"); // ABCDEFGHIJKLMNOPQRST sorts first
    EXPECT_EQ(SearchBox()->text(), "ABCDEFGHIJKLMNOPQRST,Zoe");
    EXPECT_EQ(SearchBox()->selectedText(), SearchBox()->text());
    EXPECT_TRUE(browser->Searching);
    EXPECT_FALSE(browser->JustGotHere);
}

TEST_F(DatabaseBrowserTest, SearchBySurnameAndBySurnameCommaGivenNames) {
    Open();
    const struct {
        const char* typed;
        const char* rin;
    } cases[] = {
        {"SM", "4"},       // the first SMITH, Adam
        {"sm", "4"},       // the key is upper-cased
        {"SMITH,Jo", "1"}, // the first SMITH whose given names are at least JO: John
        {"smith, jon", "5"},
        {"SMY", "8"},
        {"ABCDEFGHIJKLMNOPQRSTUVW,Zoe", "7"}, // the surname part is cut to 20 characters
        {"ZZZ", "8"},                         // past the last name: the last individual
    };
    for (const auto& c : cases) {
        Type(c.typed);
        EXPECT_EQ(Field("Rin"), c.rin) << c.typed;
        EXPECT_EQ(SearchBox()->text(), c.typed); // the search box is not overwritten
        auto* grid = browser->findChild<QTableView*>("DBGrid1");
        EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 4).data().toString(), c.rin);
    }
}

TEST_F(DatabaseBrowserTest, ArrowKeysAfterAClickEchoEachRow) {
    Open();
    auto* grid = browser->findChild<QTableView*>("DBGrid1");
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(browser->Searching);
    EXPECT_EQ(SearchBox()->text(), "BROWN,Ann");
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(SearchBox()->text(), "JONES,Mary");
    EXPECT_EQ(Field("Rin"), "2");
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(SearchBox()->text(), "SMITH,Adam");
}

// The browser without the mouse: Tab and Enter reach the list and stay there, the arrow keys
// move the current person with the details, the buttons go to parents, spouse and family, and
// Enter on a child in the family view jumps to that child.
TEST_F(DatabaseBrowserTest, KeyboardOnlyBrowsing) {
    Indi(9, "Ruth", "SMITH", "F", {{"BirtPlac", "Newport, Isle of Wight, England"}});
    Child(12, 9); // John's family without a wife
    Open();
    QApplication::setActiveWindow(browser.get());
    ASSERT_TRUE(SearchBox()->hasFocus());
    QTest::keyClick(SearchBox(), Qt::Key_Tab); // Tab reaches the list, and the list keeps it
    QApplication::processEvents();
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_FALSE(browser->Searching);
    SearchBox()->setFocus(); // back in the search box: typing searches again
    EXPECT_TRUE(browser->Searching);
    QTest::keyClicks(SearchBox(), "SMITH,Ti");
    EXPECT_EQ(Field("Rin"), "6");
    QTest::keyClick(SearchBox(), Qt::Key_Return); // goes on to the list, opens nothing
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_FALSE(browser->Searching);
    EXPECT_EQ(Field("Father"), "John SMITH");
    EXPECT_EQ(Field("Mother"), "Mary JONES");
    QTest::keyClick(Grid(), Qt::Key_Up);
    EXPECT_TRUE(Grid()->hasFocus()); // the focus stays in the list
    EXPECT_EQ(Field("Rin"), "9");
    EXPECT_EQ(SearchBox()->text(), "SMITH,Ruth");
    auto* place = browser->findChild<QLineEdit*>("BirtPlac");
    EXPECT_EQ(place->cursorPosition(), 0); // a long place is shown from its start
    EXPECT_EQ(Field("Mother"), "");
    EXPECT_FALSE(browser->findChild<QPushButton*>("GoToMother")->isEnabled());
    Click(browser.get(), "GoToFather");
    EXPECT_EQ(Field("Rin"), "1");
    EXPECT_EQ(GridRin(), "1");
    browser->findChild<QAction*>("mnuGoToFather")->trigger(); // the menu item does the same
    EXPECT_EQ(Field("Rin"), "1"); // John's parents are not in the tree: he stays

    Spouses()->setCurrentIndex(1); // John's second marriage, with Mary
    OnNextModal([](QWidget* family) {
        auto* children = family->findChild<QListWidget*>("ChildList");
        EXPECT_EQ(family->focusWidget(), children);
        QTest::keyClick(children, Qt::Key_Down);
        QTest::keyClick(children, Qt::Key_Return);
    });
    Click(browser.get(), "ViewFamily");
    EXPECT_EQ(Field("Rin"), "5"); // the second child, chosen by Enter
}

TEST_F(DatabaseBrowserTest, EnterChoosesThePersonWhenOpenedToChooseOne) {
    browser = std::make_unique<app::DatabaseBrowser>(
        platform, tree, "Ok", [this](const db::RecordSet& r) { chosen = r.Number("RIN"); });
    browser->show();
    QApplication::processEvents();
    QTest::keyClicks(SearchBox(), "JONES");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(browser->isVisible());
}

TEST_F(DatabaseBrowserTest, SpousesInMarriageOrderWithUnknownAndGoToSpouse) {
    Open();
    Type("SMITH,John");
    ASSERT_EQ(Spouses()->count(), 2);
    EXPECT_EQ(Spouses()->itemText(0), "Unknown"); // family 12, number 1, has no wife
    EXPECT_EQ(Spouses()->itemText(1), "Mary JONES");
    EXPECT_EQ(Field("MarrDate"), "");
    browser->MoveToSpouse(); // on "Unknown": nothing happens
    EXPECT_EQ(Field("Rin"), "1");
    Spouses()->setCurrentIndex(1);
    EXPECT_EQ(Field("MarrDate"), "1880");
    EXPECT_EQ(Field("MarrPlac"), "Salem");
    EXPECT_EQ(Field("Div"), "N");
    browser->MoveToSpouse();
    EXPECT_EQ(Field("Rin"), "2");
    ASSERT_EQ(Spouses()->count(), 2);
    EXPECT_EQ(Spouses()->itemText(0), "Kim SMYTHE");
    EXPECT_EQ(Field("MarrDate"), "1870");

    Type("BROWN");
    EXPECT_EQ(Spouses()->count(), 0);
    prompter.Expect("Go To Spouse", "Spouse Not Selected");
    prompter.Expect("View Family", "Spouse Not Selected");
    browser->MoveToSpouse();
    browser->ViewFamily();
    ASSERT_EQ(prompter.messages.size(), 2U);
    EXPECT_EQ(prompter.messages[0].title, "Go To Spouse");
    EXPECT_EQ(prompter.messages[1].title, "View Family");
    EXPECT_EQ(prompter.messages[1].text, "Spouse Not Selected");
}

TEST_F(DatabaseBrowserTest, FamilyOfATwiceMarriedWomanAndTheJumpToAChild) {
    Open();
    Type("JONES");
    Spouses()->setCurrentIndex(1); // her second husband, John
    std::string caption;
    std::vector<std::string> seen;
    OnNextModal([&](QWidget* family) {
        caption = family->windowTitle().toStdString();
        seen.push_back(family->findChild<QLineEdit*>("Father")->text().toStdString());
        seen.push_back(family->findChild<QLineEdit*>("Mother")->text().toStdString());
        auto* children = family->findChild<QListWidget*>("ChildList");
        for (int i = 0; i < children->count(); ++i) {
            seen.push_back(children->item(i)->text().toStdString());
        }
        emit children->itemDoubleClicked(children->item(1));
    });
    browser->ViewFamily();
    EXPECT_EQ(caption, "Family of John SMITH");
    EXPECT_EQ(seen, (std::vector<std::string>{"John SMITH", "Mary JONES", "Tim SMITH, Jr.",
                                              "Jon SMITH"}));
    EXPECT_EQ(Field("Rin"), "5"); // the child chosen is now the current individual
    auto* grid = browser->findChild<QTableView*>("DBGrid1");
    EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 4).data().toString(), "5");
}

TEST_F(DatabaseBrowserTest, NotesAndTheOkButton) {
    Open();
    Type("BROWN");
    prompter.Expect("", "No notes for this person");
    browser->ShowNotes();
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].text, "No notes for this person");
    Type("JONES");
    std::string label, text;
    OnNextModal([&](QWidget* viewer) {
        label = viewer->findChild<QLabel*>("NotesLabel")->text().toStdString();
        text = viewer->findChild<QPlainTextEdit*>("Notes")->toPlainText().toStdString();
        Click(viewer, "CloseButton");
    });
    browser->ShowNotes();
    EXPECT_EQ(label, "Mary JONES");
    EXPECT_EQ(text, "Mary kept a diary.\n\nIt is lost.");
    Click(browser.get(), "OkButton");
    EXPECT_EQ(chosen, 2);
}

TEST_F(DatabaseBrowserTest, GridModelKeepsTheModelRulesWhileSearchedAndMovedIn) {
    // Enough people for the grid to read many blocks of rows and to count rows from more than
    // one stored key, under surnames that differ only in letter case or in accents.
    const char* const surnames[] = {"MÜLLER", "MULLER",  "Muller",   "MILLER", "ÅBERG",
                                    "ABERG",  "O'BRIEN", "VAN DYKE", "SMITH"};
    tree.Db().BeginTrans();
    for (int i = 0; i < 2600; ++i) {
        Indi(100 + i, "Given" + std::to_string(i % 700), surnames[i % 9], i % 2 ? "F" : "M");
    }
    tree.Db().CommitTrans();
    const ModelTesterComplaints complaints;
    Open();
    QAbstractItemModel* model = Grid()->model();
    const QAbstractItemModelTester tester(model,
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 2608);

    // Searches: hits keep the grid where they are, a miss redraws every row.
    for (const char* typed : {"SM", "MULLER,Given5", "müller, given69", "ZZZ", "ABERG,Given2", "O'",
                              "A", "VAN DYKE,Given699", "SMITH,Jon"}) {
        Type(typed);
        EXPECT_EQ(GridRin(), Field("Rin")) << typed;
    }

    // The jumps to a spouse and to a child redraw the grid too.
    Type("SMITH,John");
    Spouses()->setCurrentIndex(1);
    browser->MoveToSpouse();
    EXPECT_EQ(Field("Rin"), "2");
    EXPECT_EQ(GridRin(), "2");
    Spouses()->setCurrentIndex(1);
    OnNextModal([](QWidget* family) {
        auto* children = family->findChild<QListWidget*>("ChildList");
        emit children->itemDoubleClicked(children->item(0));
    });
    browser->ViewFamily();
    EXPECT_EQ(Field("Rin"), "6");
    EXPECT_EQ(GridRin(), "6");

    // Moves in the grid read rows block by block.
    const QRect cell = Grid()->visualRect(model->index(Grid()->currentIndex().row(), 1));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } moves[] = {{Qt::Key_PageDown, {}},
                 {Qt::Key_PageDown, {}},
                 {Qt::Key_End, Qt::ControlModifier},
                 {Qt::Key_PageUp, {}},
                 {Qt::Key_Home, Qt::ControlModifier},
                 {Qt::Key_Down, {}}};
    for (const auto& move : moves) {
        QTest::keyClick(Grid(), move.key, move.modifiers);
        EXPECT_EQ(GridRin(), Field("Rin")) << move.key;
        if (move.key == Qt::Key_End) {
            EXPECT_EQ(Grid()->currentIndex().row(), 2607);
        }
    }
    EXPECT_EQ(Grid()->currentIndex().row(), 1);

    // Read after all that, the rows still hold every individual once.
    std::set<QString> rins;
    for (int row = 0; row < model->rowCount(); ++row) {
        rins.insert(model->index(row, 4).data().toString());
    }
    EXPECT_EQ(rins.size(), 2608U);
    EXPECT_FALSE(rins.contains(QString()));
}

TEST(DatabaseBrowserModel, AnEmptyTreeKeepsTheModelRules) {
    TestPlatform p;
    TreeFixture empty;
    const ModelTesterComplaints complaints;
    app::DatabaseBrowser browser(p.platform, empty.tree, "Close", [](const db::RecordSet&) {});
    browser.show();
    QApplication::processEvents();
    auto* grid = browser.findChild<QTableView*>("DBGrid1");
    const QAbstractItemModelTester tester(grid->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    browser.findChild<QLineEdit*>("SrchString")->setText("SMITH");
    EXPECT_FALSE(grid->currentIndex().isValid());
    EXPECT_EQ(browser.findChild<QLineEdit*>("Rin")->text(), "");
}

} // namespace
