// Living people in the windows: the choice in the options dialog saved and loaded, the list of
// who is treated as living and its marks, the verdict in the database browser, and the
// question before a run publishes them, answered each way.
#include "privacy/LivingPeople.h"

#include "gui/GuiTestSupport.h"
#include "gui/app/DatabaseBrowser.h"
#include "gui/app/OptionsHost.h"
#include "gui/options/OptionsDialog.h"
#include "options/PageStyleChoice.h"
#include "privacy/PersonMarks.h"
#include "privacy/PrivacyChoice.h"
#include "support/TreeFixture.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::test;

namespace {

const int kThisYear = privacy::ThisYear();
const std::string kJohnBorn = std::to_string(kThisYear - 50);
const std::string kOlgaBorn = std::to_string(kThisYear - 90);

// Keys go to the focused widget of the window, as they do for a user.
void Keys(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QApplication::setActiveWindow(window);
    QWidget* focused = window->focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window, key, modifiers);
}

// An access key presses its button the way a click does after a short flash (100 ms): the
// press is over once the flash is.
void AccessKey(QWidget* window, Qt::Key key) {
    Keys(window, key, Qt::AltModifier);
    QTest::qWait(200);
}

// Every row of a table as "cell | cell | ...".
std::vector<std::string> Rows(const QTableView* table) {
    std::vector<std::string> rows;
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < m->columnCount(); ++c) {
            row += (c > 0 ? " | " : "") + m->index(r, c).data().toString().toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

class LivingPeopleTest : public ::testing::Test, protected TestPlatform, protected TreeFixture {
protected:
    // In name order: Zed ADAMS, Mary BROWN, Ann SMITH, John SMITH, Olga YOUNG. Living under
    // 100 years: Zed (no dates), John (born 50 years ago), Olga (born 90 years ago; under 80
    // years she has died).
    LivingPeopleTest() {
        Indi(1, "John", "SMITH", "M", {{"BirtDate", "1 JAN " + kJohnBorn}});
        Indi(2, "Ann", "SMITH", "F", {{"BirtDate", "1900"}});
        Indi(3, "Mary", "BROWN", "F", {{"DeatDate", "1990"}});
        Indi(4, "Zed", "ADAMS", "M");
        Indi(5, "Olga", "YOUNG", "F", {{"BirtDate", kOlgaBorn}});
    }

    std::unique_ptr<options::OptionsDialog> NewDialog() {
        return std::make_unique<options::OptionsDialog>(platform, tree, live, nullptr);
    }
    // The caption of the button that opens the list, once it shows count.
    static bool CountShown(options::OptionsDialog& d, int count) {
        auto* button = d.findChild<QPushButton*>("WhoIsLiving");
        const QString expected = QString("Who is treated as li&ving? (%1)").arg(count);
        return QTest::qWaitFor([&] { return button->text() == expected; }, 5000);
    }

    HtmlOptions live;
};

TEST_F(LivingPeopleTest, OptionsDialogShowsSavesAndReloadsTheChoice) {
    auto d = NewDialog();
    auto* mode = d->findChild<QComboBox*>("LivingMode");
    auto* years = d->findChild<QSpinBox*>("LivingYears");
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(years, nullptr);
    QStringList captions;
    for (int i = 0; i < mode->count(); ++i) {
        captions << mode->itemText(i);
    }
    EXPECT_EQ(captions, QStringList({"Show everything", "Omit dates", "Name only", "\"Living\"",
                                     "Leave out"}));
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_EQ(years->minimum(), 20);
    EXPECT_EQ(years->maximum(), 200);
    EXPECT_EQ(years->value(), 100);
    for (auto* label : d->findChildren<QLabel*>()) {
        if (label->buddy() == mode) {
            EXPECT_EQ(label->text(), "Living &people:");
        } else if (label->buddy() == years) {
            EXPECT_EQ(label->text(), "Living up to (&years):");
        }
    }
    EXPECT_TRUE(CountShown(*d, 3));

    // Each control writes the live options at once, and the count follows the years.
    mode->setCurrentIndex(2);
    years->setValue(80);
    // The page style sits beside them and is saved with them.
    auto* style = d->findChild<QComboBox*>("PageStyle");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->currentText(), "Classic");
    style->setCurrentIndex(1);
    EXPECT_EQ(live.Style, PageStyle::Modern);
    EXPECT_EQ(live.Living, LivingMode::NameOnly);
    EXPECT_EQ(live.LivingYears, 80);
    EXPECT_TRUE(CountShown(*d, 2));
    EXPECT_EQ(privacy::ReadPrivacyChoice(tree.Db()).mode, LivingMode::ShowAll); // not yet saved

    Click(d.get(), "ApplyButton");
    const privacy::PrivacyChoice saved = privacy::ReadPrivacyChoice(tree.Db());
    EXPECT_EQ(saved.mode, LivingMode::NameOnly);
    EXPECT_EQ(saved.years, 80);
    EXPECT_EQ(ReadPageStyle(tree.Db()), PageStyle::Modern);

    // A new dialog (the tree opened again) loads them.
    d.reset();
    live = HtmlOptions();
    d = NewDialog();
    EXPECT_EQ(d->findChild<QComboBox*>("LivingMode")->currentText(), "Name only");
    EXPECT_EQ(d->findChild<QSpinBox*>("LivingYears")->value(), 80);
    EXPECT_EQ(live.Living, LivingMode::NameOnly);
    EXPECT_EQ(live.LivingYears, 80);
    EXPECT_EQ(d->findChild<QComboBox*>("PageStyle")->currentText(), "Modern");
}

TEST_F(LivingPeopleTest, TheListShowsTheLivingAndAMarkChangesListAndCount) {
    auto d = NewDialog();
    d->findChild<QComboBox*>("LivingMode")->setCurrentIndex(1); // Omit dates
    ASSERT_TRUE(CountShown(*d, 3));
    const std::string effect = " | shown without dates and places";
    OnNextModal([&](QWidget* list) {
        EXPECT_EQ(list->windowTitle(), "Who Is Treated as Living");
        auto* table = list->findChild<QTableView*>("LivingList");
        ASSERT_NE(table, nullptr);
        const ModelTesterComplaints complaints;
        const QAbstractItemModelTester tester(
            table->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        QStringList headers;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            headers << table->model()->headerData(c, Qt::Horizontal).toString();
        }
        EXPECT_EQ(headers, QStringList({"RIN", "Name", "Reason", "On the pages"}));
        // The same rows as the list of the privacy layer, which the command line prints.
        std::vector<std::string> listed;
        for (const privacy::LivingEntry& e : privacy::ListLiving(
                 tree.Db(), privacy::LivingPeople::Find(tree.Db(), {100, kThisYear}))) {
            listed.push_back(std::to_string(e.rin) + " | " + e.name + " | " + e.reason + effect);
        }
        EXPECT_EQ(Rows(table), listed);
        EXPECT_EQ(Rows(table),
                  (std::vector<std::string>{
                      "4 | Zed ADAMS | no death or burial; no dates" + effect,
                      "1 | John SMITH | no death or burial; born " + kJohnBorn + effect,
                      "5 | Olga YOUNG | no death or burial; born " + kOlgaBorn + effect}));
        const auto countText = [list] {
            return list->findChild<QLabel*>("LivingCount")->text().toStdString();
        };
        EXPECT_EQ(countText(), "3 people are treated as living.");

        // By keys alone: John marked deceased leaves the list.
        Keys(list, Qt::Key_Down);
        AccessKey(list, Qt::Key_D);
        EXPECT_EQ(Rows(table),
                  (std::vector<std::string>{"4 | Zed ADAMS | no death or burial; no dates" + effect,
                                            "5 | Olga YOUNG | no death or burial; born " +
                                                kOlgaBorn + effect}));
        EXPECT_EQ(countText(), "2 people are treated as living.");
        // Zed marked private stays, with the mark as the reason; Clear Mark takes it away.
        Keys(list, Qt::Key_Up);
        EXPECT_FALSE(list->findChild<QPushButton*>("ClearMark")->isEnabled());
        AccessKey(list, Qt::Key_P);
        EXPECT_EQ(Rows(table)[0], "4 | Zed ADAMS | marked private" + effect);
        EXPECT_FALSE(list->findChild<QPushButton*>("MarkPrivate")->isEnabled());
        EXPECT_TRUE(list->findChild<QPushButton*>("ClearMark")->isEnabled());
        AccessKey(list, Qt::Key_M);
        EXPECT_EQ(Rows(table)[0], "4 | Zed ADAMS | no death or burial; no dates" + effect);
        Keys(list, Qt::Key_Escape);
    });
    Click(d.get(), "WhoIsLiving");
    EXPECT_EQ(d->findChild<QPushButton*>("WhoIsLiving")->text(), "Who is treated as li&ving? (2)");
    EXPECT_EQ(privacy::MarkOf(tree.Db(), 1), privacy::Mark::Deceased);
    EXPECT_EQ(privacy::MarkOf(tree.Db(), 4), privacy::Mark::None);
}

TEST_F(LivingPeopleTest, TheBrowserShowsEachVerdictWithItsReason) {
    const struct {
        int rin;
        std::optional<int> years; // none: the tree's stored years
        std::string shown;
    } cases[] = {
        {1, {}, "yes (no death or burial; born " + kJohnBorn + ")"},
        {2, {}, "no (born 1900)"},
        {3, {}, "no (a death or burial is given)"},
        {4, {}, "yes (no death or burial; no dates)"},
        {5, {}, "yes (no death or burial; born " + kOlgaBorn + ")"},
        {5, 80, "no (born " + kOlgaBorn + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rin);
        app::DatabaseBrowser shown(
            platform, tree, "Close", [](const db::RecordSet&) {}, nullptr, c.years);
        shown.MoveToPerson(c.rin);
        EXPECT_EQ(shown.findChild<QLineEdit*>("Living")->text().toStdString(), c.shown);
    }
    // Without years given, the browser goes by the years stored in the tree.
    privacy::WritePrivacyChoice(tree.Db(), {LivingMode::ShowAll, 80});
    app::DatabaseBrowser stored(platform, tree, "Close", [](const db::RecordSet&) {});
    stored.MoveToPerson(5);
    EXPECT_EQ(stored.findChild<QLineEdit*>("Living")->text().toStdString(),
              "no (born " + kOlgaBorn + ")");
}

TEST_F(LivingPeopleTest, TheQuestionBeforePublishingAnsweredEachWay) {
    RealLivingQuestion asks;
    ui::Platform withQuestion{asks, pump, files, colors, browser, starter, help};
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        LivingAnswer answer;
        bool written;
    } cases[] = {
        {"Enter protects them", Qt::Key_Return, {}, LivingAnswer::Protect, true},
        {"Alt+A publishes anyway", Qt::Key_A, Qt::AltModifier, LivingAnswer::Publish, true},
        {"Esc cancels", Qt::Key_Escape, {}, LivingAnswer::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = TestPlatform::dir.File(c.name);
        std::filesystem::create_directories(out);
        app::OptionsHost host(withQuestion);
        OnNextModal([&](QWidget* options) {
            options->findChild<QComboBox*>("RepType")->setCurrentIndex(3); // family records
            options->findChild<QLineEdit*>("DirName")->setText(QString::fromStdString(out));
            OnPublishLiving([&](QMessageBox* box) {
                EXPECT_EQ(box->windowTitle(), "Generate HTML");
                EXPECT_EQ(box->icon(), QMessageBox::Warning);
                EXPECT_EQ(box->text(), "3 people in this tree may be living. Their details will "
                                       "be published.");
                QStringList buttons;
                for (QAbstractButton* b : box->buttons()) {
                    buttons << b->text();
                }
                buttons.sort();
                EXPECT_EQ(buttons, QStringList({"&Cancel", "&Protect them", "Publish &anyway"}));
                EXPECT_EQ(box->defaultButton()->text(), "&Protect them");
                EXPECT_EQ(box->escapeButton()->text(), "&Cancel");
                if (c.written) {
                    OnModalNamed("Published", [](QWidget* done) { Click(done, "CloseButton"); });
                }
                Keys(box, c.key, c.modifiers);
            });
            Click(options, "OkButton");
        });
        host.GenHTML(tree, nullptr);
        EXPECT_EQ(asks.livingAnswers, std::vector<LivingAnswer>{c.answer});
        asks.livingAnswers.clear();
        std::string pages;
        for (const auto& [name, content] : FolderSnapshot(out)) {
            pages += content;
        }
        // Cancel writes nothing and says nothing more: the strict prompter saw no message.
        EXPECT_EQ(!pages.empty(), c.written);
        if (c.answer == LivingAnswer::Publish) {
            EXPECT_NE(pages.find("1 JAN " + kJohnBorn), std::string::npos); // in full
        } else if (c.answer == LivingAnswer::Protect) {
            EXPECT_EQ(pages.find("1 JAN " + kJohnBorn), std::string::npos); // name only
            EXPECT_NE(pages.find("John"), std::string::npos);
        }
    }
}

} // namespace
