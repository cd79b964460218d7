// The main window shows the tree: its title, the summary of the open tree (size, last import,
// last publication, the site and folder buttons), the next steps without a tree, the recent
// trees and the tree given on the command line.
#include "db/RecordSet.h"
#include "db/TreeSettings.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::test;

namespace {

const QString kDash = QString(" ") + QChar(0x2014) + " ";

class MainWindowTreeTest : public ::testing::Test, protected TestPlatform {
protected:
    // The text of the summary's label name.
    QString Shown(const char* name) const {
        auto* label = window.findChild<QLabel*>(name);
        return label == nullptr ? "(no label " + QString(name) + ")" : label->text();
    }
    // The page of the central area that shows: "TreePage" or "StartPage".
    QString Page() const {
        return window.findChild<QStackedWidget*>()->currentWidget()->objectName();
    }
    std::string Sample() const { return std::string(RW_SAMPLES_DIR) + "/sample.ged"; }
    static std::string Today() {
        const std::chrono::year_month_day today{
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(today.year()),
                      static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
        return text;
    }
    void ImportSample() {
        files.answers.push_back(Sample());
        OnNextModal([](QWidget* dialog) {
            OnNextModal([](QWidget* stats) { Click(stats, "Command1"); });
            Click(dialog, "OkButton");
        });
        TriggerAction(window, "ImportGEDCOM");
    }
    void Open(const std::string& path) {
        files.answers.push_back(path);
        TriggerAction(window, "OpenDb");
    }
    // The captions of the recent trees in the File menu that show.
    QStringList RecentItems() const {
        QStringList items;
        for (int i = 1; i <= 5; ++i) {
            QAction* a = window.Action("RecentTree" + QString::number(i));
            if (a != nullptr && a->isVisible()) {
                items << a->text();
            }
        }
        return items;
    }

    app::MainWindow window{platform};
};

TEST_F(MainWindowTreeTest, TitleAndSummaryFollowTheTreeThroughNewImportCloseAndOpen) {
    EXPECT_EQ(window.windowTitle(), "Rootweave");
    EXPECT_EQ(Page(), "StartPage");
    EXPECT_EQ(Shown("NoTree"), "No tree is open");
    EXPECT_FALSE(window.findChild<QLabel*>("RecentHeading")->isVisibleTo(&window));

    // New through the start page's own button, as the menu does.
    const std::string path = dir.File("smith family.rwdb");
    files.answers.push_back(path);
    OnNextModal([](QWidget* dialog) {
        Click(dialog, "OkButton");
        Click(dialog, "OkButton");
    });
    Click(&window, "NewTree");
    EXPECT_EQ(window.windowTitle(), "smith family" + kDash + "Rootweave");
    EXPECT_EQ(Page(), "TreePage");
    EXPECT_EQ(Shown("TreeName"), "smith family");
    EXPECT_EQ(Shown("People"), "0");
    EXPECT_EQ(Shown("Families"), "0");
    EXPECT_EQ(Shown("LastImport"), "Nothing imported yet");
    EXPECT_EQ(Shown("LastPublication"), "Not published yet");
    EXPECT_FALSE(window.findChild<QPushButton*>("OpenSite")->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QPushButton*>("OpenFolder")->isVisibleTo(&window));

    ImportSample();
    EXPECT_EQ(Shown("People"), "11");
    EXPECT_EQ(Shown("Families"), "4");
    EXPECT_EQ(Shown("LastImport").toStdString(),
              "sample.ged, " + Today() + ": 11 people and 4 families added");

    TriggerAction(window, "CloseDb");
    EXPECT_EQ(window.windowTitle(), "Rootweave");
    EXPECT_EQ(Page(), "StartPage");
    Open(path);
    EXPECT_EQ(window.windowTitle(), "smith family" + kDash + "Rootweave");
    EXPECT_EQ(Shown("People"), "11");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MainWindowTreeTest, LastPublicationOpensItsSiteAndFolder) {
    const std::string path = dir.File("pub.rwdb");
    MakeDatabase(path);
    const std::string folder = dir.File("pages");
    const std::string first = folder + "/fr0001.html";
    {
        db::TreeDatabase tree;
        tree.OpenTables(path);
        db::WriteSetting(tree.Db(), "LastPublished.Folder", folder);
        db::WriteSetting(tree.Db(), "LastPublished.FirstPage", first);
        db::WriteSetting(tree.Db(), "LastPublished.Report", "Family Group Records");
        db::WriteSetting(tree.Db(), "LastPublished.Date", "2026-12-12T21:40");
        db::WriteSetting(tree.Db(), "LastPublished.Pages", "12");
    }
    Open(path);
    EXPECT_EQ(Shown("LastPublication").toStdString(),
              "Family Group Records, 12 pages, 2026-12-12 21:40\nin " + folder);

    // The folder and page are gone: each button says so and starts nothing.
    prompter.Expect("Open Site", first + " no longer exists.\r\nGenerate HTML writes the pages "
                                         "again.");
    Click(&window, "OpenSite");
    prompter.Expect("Open Folder", folder + " no longer exists.");
    Click(&window, "OpenFolder");
    EXPECT_TRUE(starter.desktopOpened.empty());

    std::filesystem::create_directories(folder);
    WriteFile(first, "<html></html>");
    starter.desktopOpens = true;
    Click(&window, "OpenSite"); // no browser set up: the desktop's default one
    Click(&window, "OpenFolder");
    EXPECT_EQ(starter.desktopOpened, (std::vector<std::string>{first, folder}));

    starter.desktopOpens = false; // the desktop cannot show the folder: it says where it is
    prompter.Expect("Open Folder", "The desktop has no program that shows folders; the pages "
                                   "are in " +
                                       folder + ".");
    Click(&window, "OpenFolder");
}

TEST_F(MainWindowTreeTest, SummaryReadsTheStatisticsRowNotTheRows) {
    // The figures come from the statistics row, so a tree of a million people costs one read.
    const std::string path = dir.File("big.rwdb");
    MakeDatabase(path);
    {
        db::TreeDatabase tree;
        tree.OpenTables(path);
        tree.StatsTbl->MoveFirst();
        tree.StatsTbl->Edit();
        tree.StatsTbl->SetField("IndiCnt", 1234567);
        tree.StatsTbl->SetField("MarrCnt", 1);
        tree.StatsTbl->Update();
    }
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Open(path);
    QLocale::setDefault(before);
    EXPECT_EQ(Shown("People"), "1,234,567");
    EXPECT_EQ(Shown("Families"), "1");
    EXPECT_EQ(Shown("LastImport"), "Not recorded in this tree");
}

TEST_F(MainWindowTreeTest, FileMenuKeepsTheFiveMostRecentTreesAndDropsAMissingOne) {
    std::vector<std::string> trees;
    for (int i = 1; i <= 6; ++i) {
        trees.push_back(dir.File("t" + std::to_string(i) + ".rwdb"));
        MakeDatabase(trees.back());
        Open(trees.back());
        TriggerAction(window, "CloseDb");
    }
    EXPECT_EQ(RecentItems(), (QStringList{"&1 t6", "&2 t5", "&3 t4", "&4 t3", "&5 t2"}));
    EXPECT_EQ(window.Action("RecentTree5")->data().toString().toStdString(), trees[1]);

    // Reopening one puts it first; while a tree is open the recent trees wait, like Open.
    TriggerAction(window, "RecentTree4");
    EXPECT_EQ(window.DatabasePath(), trees[2]);
    EXPECT_FALSE(window.Action("RecentTree1")->isEnabled());
    TriggerAction(window, "CloseDb");
    EXPECT_EQ(RecentItems(), (QStringList{"&1 t3", "&2 t6", "&3 t5", "&4 t4", "&5 t2"}));

    // The start page offers the same trees.
    auto* firstButton = window.findChild<QCommandLinkButton*>("Recent1");
    ASSERT_NE(firstButton, nullptr);
    EXPECT_EQ(firstButton->description().toStdString(), trees[2]);
    EXPECT_EQ(window.findChild<QCommandLinkButton*>("Recent5")->text(), "&5 t2");

    // A tree deleted since is dropped with a message; nothing is opened.
    std::filesystem::remove(trees[5]);
    prompter.Expect("Open Database", trees[5] + " no longer exists.\r\nIt has been taken off the "
                                                "recent trees.");
    TriggerAction(window, "RecentTree2");
    EXPECT_FALSE(window.Tree().IsOpen());
    EXPECT_EQ(RecentItems(), (QStringList{"&1 t3", "&2 t5", "&3 t4", "&4 t2"}));

    // And a click on the start page's button opens its tree.
    Click(&window, "Recent3");
    EXPECT_EQ(window.DatabasePath(), trees[3]);
    EXPECT_EQ(window.windowTitle(), "t4" + kDash + "Rootweave");
}

TEST_F(MainWindowTreeTest, OpensTheTreeGivenOnTheCommandLine) {
    const std::string path = dir.File("given.rwdb");
    MakeDatabase(path);

    window.OpenGiven({}); // none given: the start page
    EXPECT_FALSE(window.Tree().IsOpen());

    // A name relative to the folder the program was started in, as typed in a terminal.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Path().string()));
    window.OpenGiven({"given.rwdb"});
    QDir::setCurrent(before);
    EXPECT_EQ(window.DatabasePath(), path);
    EXPECT_EQ(window.windowTitle(), "given" + kDash + "Rootweave");
    EXPECT_EQ(window.Action("RecentTree1")->data().toString().toStdString(), path);
    TriggerAction(window, "CloseDb");

    // A file: URL, as a desktop entry may hand it over.
    window.OpenGiven({QUrl::fromLocalFile(QString::fromStdString(path)).toString()});
    EXPECT_EQ(window.DatabasePath(), path);
    TriggerAction(window, "CloseDb");

    // A file that is not there: the store's message, and the start page.
    const std::string missing = dir.File("missing.rwdb");
    prompter.Expect("Open Database");
    window.OpenGiven({QString::fromStdString(missing)});
    EXPECT_FALSE(window.Tree().IsOpen());
    EXPECT_EQ(Page(), "StartPage");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
