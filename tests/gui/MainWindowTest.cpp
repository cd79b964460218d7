// The main window end to end: menus, their keys and their states, New (and its overwrite
// question), Open, Close, Import, the statistics window, the browser set-up and HTML Files,
// help and About.
#include "gui/app/MainWindow.h"

#include "db/RecordSet.h"
#include "gui/GuiTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::test;

namespace {

// The order of these names fixes the order of the digits in MenuState. For example, "11000000"
// means only New and Open are enabled.
const char* const kItems[] = {"CreateDb",      "OpenDb",       "CloseDb",        "ImportGEDCOM",
                              "ReportOptions", "ViewDatabase", "ViewStatistics", "GenHTML"};

// Each test queues its answers before it triggers an action: file chooser paths, prompter replies,
// pump hooks and handlers for the next modal dialog. It then reads the menu state and what the
// window shows.
class MainWindowTest : public ::testing::Test, protected TestPlatform {
protected:
    // The enabled state of the eight items of the state table, in its column order.
    std::string MenuState() {
        // Each item adds one character, '1' when enabled and '0' when disabled, so a whole state
        // compares as one string.
        std::string s;
        for (const char* name : kItems) {
            s += window.Action(name)->isEnabled() ? '1' : '0';
        }
        return s;
    }
    // New through the window: Ok, then Close once the database is made.
    void CreateThroughWindow(const std::string& path) {
        // This is the path the file chooser returns when New asks for one.
        files.answers.push_back(path);
        // The handler is set before the action because the create dialog runs modally inside
        // TriggerAction. The test only regains control once that dialog has closed.
        OnNextModal([](QWidget* dialog) {
            Click(dialog, "OkButton");
            // The same button is pressed twice. The first press starts creation; the second closes
            // the dialog once its caption has changed to Close.
            Click(dialog, "OkButton"); // now captioned "Close"
        });
        TriggerAction(window, "CreateDb");
    }
    std::string Sample() const { return std::string(RW_SAMPLES_DIR) + "/sample.ged"; }
    // This is the status bar label holding the open tree's path. It is empty while no tree is
    // open.
    QString PathShown() const { return window.findChild<QLabel*>("DbPath")->text(); }
    // The number of individuals in the tree file at path, read apart from the window.
    static std::int64_t IndividualsIn(const std::string& path) {
        // A separate database object is opened for reading, so the count reflects what is in the
        // file whatever the window has open.
        db::TreeDatabase tree;
        tree.OpenTables(path, db::OpenFor::Reading);
        return tree.IndiTbl->RecordCount();
    }

    app::MainWindow window{platform};
};

// Before any tree is opened, the title, the path label, the captions, the shortcuts and the
// top-level menus are checked.
TEST_F(MainWindowTest, StartUpCaptionMenusAndStatusBar) {
    EXPECT_EQ(window.windowTitle(), "Rootweave");
    EXPECT_TRUE(PathShown().isEmpty());
    // With no tree open, only New and Open are enabled.
    EXPECT_EQ(MenuState(), "11000000");
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {"CreateDb", "&New", "Ctrl+N"},
        {"OpenDb", "&Open", "Ctrl+O"},
        {"CloseDb", "&Close", "Ctrl+W"},
        {"mnuBrowser", "Browser &Setup", ""},
        {"ImportGEDCOM", "&Import", "Ctrl+I"},
        {"GenHTML", "&Generate HTML", "Ctrl+G"},
        {"ExitProg", "E&xit", "Ctrl+Q"},
        {"ViewStatistics", "Database &Statistics", ""},
        {"ViewDatabase", "&Database", ""},
        {"mnuBrowse", "&HTML Files", ""},
        {"ReportOptions", "HTML &Output Options", ""},
        {"mnuHelpContents", "&Contents", ""},
        {"mnuHelpAboutHelp", "&About Help", ""},
        {"HelpAbout", "About &Rootweave", ""},
        {"mnuSupport", "&Product Support", ""},
    };
    // Each caption includes its & access key. An empty shortcut string means the item has no
    // shortcut.
    for (const auto& item : items) {
        QAction* a = window.Action(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->shortcut().toString(), item.shortcut);
    }
    // These seven items are not part of MenuState and are enabled even with no tree open.
    for (const char* always : {"mnuBrowser", "ExitProg", "mnuBrowse", "mnuHelpContents",
                               "mnuHelpAboutHelp", "HelpAbout", "mnuSupport"}) {
        EXPECT_TRUE(window.Action(always)->isEnabled()) << always;
    }
    // Copy, Cut and Save keep their meaning: no menu item takes them.
    QStringList menus;
    // Every item of every top-level menu is visited, and the menu names are gathered in bar order.
    for (QAction* menu : window.menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions()) {
            // No item may take the standard Copy, Cut or Save key sequence.
            for (const auto key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Save}) {
                EXPECT_NE(item->shortcut(), QKeySequence(key)) << item->text().toStdString();
            }
        }
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&View", "&Help"}));
}

TEST_F(MainWindowTest, NewOpenCloseFollowTheStateTable) {
    // The long folder name checks that the label shows the full path.
    const std::string path =
        dir.File("a folder with a rather long name for the family tree/smith.rwdb");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CreateThroughWindow(path);
    // "00110000" means Close and Import are enabled and everything else is off.
    EXPECT_EQ(MenuState(), "00110000");         // after New
    EXPECT_EQ(PathShown().toStdString(), path); // the whole path, never shortened
    window.show();
    // The path label must stay visible while a temporary status message is shown.
    window.statusBar()->showMessage("Opens a tree"); // what a menu item shows while it is hovered
    EXPECT_TRUE(window.findChild<QLabel*>("DbPath")->isVisible());
    window.statusBar()->clearMessage();
    TriggerAction(window, "CloseDb");
    EXPECT_EQ(MenuState(), "11000000");
    EXPECT_TRUE(PathShown().isEmpty());

    files.answers.push_back(path);
    TriggerAction(window, "OpenDb");
    // "00111000" means Close, Import and Output Options are enabled; Database, Statistics and
    // Generate HTML stay off.
    EXPECT_EQ(MenuState(), "00111000"); // an empty database: no browsing yet
    // Setting IndiCnt in the statistics table makes the tree count as having individuals. The test
    // closes and reopens the tree so the window reads it again.
    window.Tree().StatsTbl->MoveFirst();
    window.Tree().StatsTbl->Edit();
    window.Tree().StatsTbl->SetField("IndiCnt", 3);
    window.Tree().StatsTbl->Update();
    TriggerAction(window, "CloseDb");
    files.answers.push_back(path);
    TriggerAction(window, "OpenDb");
    EXPECT_EQ(MenuState(), "00111111"); // a database with individuals
    // No message was shown anywhere in this sequence.
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MainWindowTest, NewOnAnExistingFileAsksBeforeOverwritingAndNoGoesBackToTheChooser) {
    const std::string path = dir.File("tree.rwdb");
    CreateThroughWindow(path);
    window.Tree().IndiTbl->AddNew();
    window.Tree().IndiTbl->SetField("RIN", 1);
    window.Tree().IndiTbl->Update();
    TriggerAction(window, "CloseDb");

    // No: nothing is created or opened; the chooser comes back and may be cancelled.
    prompter.Answer(false);
    // The chooser first returns the existing path. When it comes back after No, nullopt acts as a
    // cancelled chooser.
    files.answers = {path, std::nullopt};
    files.titles.clear();
    OnNextModal([](QWidget* dialog) { Click(dialog, "OkButton"); });
    TriggerAction(window, "CreateDb");
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0], "Create Database: " + path + " Already Exists\r\nOverwrite?");
    // Two chooser titles show that the chooser appeared a second time after No.
    EXPECT_EQ(files.titles, (std::vector<std::string>{"Create Database", "Create Database"}));
    EXPECT_FALSE(window.Tree().IsOpen());
    EXPECT_EQ(MenuState(), "11000000");
    // The old file still holds its one individual.
    EXPECT_EQ(IndividualsIn(path), 1);

    // No, then another name: that tree is made and opened.
    const std::string other = dir.File("other.rwdb");
    prompter.Answer(false);
    // After No, the second chooser call returns a new name, so a second create dialog follows.
    files.answers = {path, other};
    OnNextModal([](QWidget* dialog) {
        // The handler for the second dialog is armed while the first is still open. This way it is
        // in place when the second dialog appears after the Ok press.
        OnNextModal([](QWidget* second) {
            Click(second, "OkButton");
            Click(second, "OkButton"); // now captioned "Close"
        });
        Click(dialog, "OkButton");
    });
    TriggerAction(window, "CreateDb");
    EXPECT_EQ(window.DatabasePath(), other);
    EXPECT_EQ(MenuState(), "00110000");
    EXPECT_EQ(IndividualsIn(path), 1);
    TriggerAction(window, "CloseDb");

    // Cancel in the dialog before Ok: the existing tree is neither replaced nor opened.
    files.answers = {path};
    OnNextModal([](QWidget* dialog) { Click(dialog, "CancelButton"); });
    TriggerAction(window, "CreateDb");
    EXPECT_FALSE(window.Tree().IsOpen());
    EXPECT_EQ(MenuState(), "11000000");

    // Yes replaces the file, so the re-created tree has 0 individuals where the old one had 1.
    prompter.Answer(true); // Yes: a fresh database
    CreateThroughWindow(path);
    EXPECT_EQ(window.Tree().IndiTbl->RecordCount(), 0);
}

TEST_F(MainWindowTest, OverwriteQuestionHasTheFocusOnNoSoEnterKeepsTheTree) {
    const std::string path = dir.File("kept.rwdb");
    // The tree is built outside the window and given one individual, so that survival can be
    // checked afterwards.
    MakeDatabase(path);
    {
        db::TreeDatabase tree;
        tree.OpenTables(path);
        tree.IndiTbl->AddNew();
        tree.IndiTbl->SetField("RIN", 1);
        tree.IndiTbl->Update();
    }
    // The real message box of the desktop program.
    ui::QtPrompter boxes;
    ui::Platform real{boxes, pump, files, colors, browser, starter, help};
    app::MainWindow shown(real);
    files.answers = {path, std::nullopt};
    files.titles.clear();
    QString focused;
    QString defaultButton;
    OnNextModal([&](QWidget* dialog) {
        OnNextModal([&](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            ASSERT_NE(box, nullptr);
            // Here the text carries a \n line break with no title in front, unlike the "title:
            // text" form with \r\n stored by the recording prompter.
            EXPECT_EQ(box->text().toStdString(), path + " Already Exists\nOverwrite?");
            defaultButton = box->defaultButton()->text();
            // Events are processed so the box has settled its focus before it is read.
            QApplication::processEvents();
            if (QWidget* focus = QApplication::focusWidget()) {
                focused = focus->property("text").toString();
            }
            // Enter presses whichever button has the focus. The tree survives only if that button
            // is No.
            QTest::keyClick(box, Qt::Key_Return);
        });
        Click(dialog, "OkButton");
    });
    TriggerAction(shown, "CreateDb");
    // Both the default and the focused button must be No.
    EXPECT_EQ(defaultButton, "&No");
    EXPECT_EQ(focused, "&No");
    EXPECT_EQ(files.titles, (std::vector<std::string>{"Create Database", "Create Database"}));
    EXPECT_FALSE(shown.Tree().IsOpen());
    EXPECT_EQ(IndividualsIn(path), 1);
}

TEST_F(MainWindowTest, CancelDuringCreationDeletesTheFile) {
    const std::string path = dir.File("cancelled.rwdb");
    files.answers.push_back(path);
    OnNextModal([this](QWidget* dialog) {
        // The hook receives the pump call number. On the third pump during creation it clicks
        // Cancel, breaking off the build part way.
        pump.onPump = [dialog](int call) {
            if (call == 3) {
                Click(dialog, "CancelButton");
            }
        };
        Click(dialog, "OkButton");
    });
    // This registers the one message the prompter is expected to show.
    prompter.Expect("Create Database", "Database Has been Deleted");
    TriggerAction(window, "CreateDb");
    // The hook captures the dialog, which no longer exists after the action, so the hook is
    // cleared.
    pump.onPump = nullptr;
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].text, "Database Has been Deleted");
    EXPECT_EQ(prompter.messages[0].title, "Create Database");
    EXPECT_EQ(MenuState(), "11000000");
}

TEST_F(MainWindowTest, OpenOnATextFileSaysItIsNotATreeAndHowToMakeOne) {
    const std::string path = dir.File("letter.rwdb");
    WriteFile(path, "Dear Ann,\n");
    files.answers.push_back(path);
    // The expected text quotes the path and breaks the line with \r\n.
    const std::string text = "'" + path +
                             "' is not a Rootweave tree.\r\nIf this is a GEDCOM file, create a "
                             "tree with New and import it.";
    prompter.Expect("Open Database", text);
    TriggerAction(window, "OpenDb");
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].title, "Open Database");
    EXPECT_EQ(MenuState(), "11000000");
    // A failed Open leaves the file's bytes as they were.
    EXPECT_EQ(ReadFile(path), "Dear Ann,\n");
    // After a cancelled chooser the message count stays at 1.
    files.answers.push_back(std::nullopt); // a cancelled chooser ends silently
    TriggerAction(window, "OpenDb");
    EXPECT_EQ(prompter.messages.size(), 1U);
}

TEST_F(MainWindowTest, ImportThroughTheWindowWithCancelNoThenCancelYes) {
    CreateThroughWindow(dir.File("tree.rwdb"));

    // Cancel → Yes: the import is rolled back, nothing changes, and the statistics window
    // says so.
    prompter.Answer(true);
    // Yes confirms the cancel, so the import is rolled back.
    files.answers.push_back(Sample());
    QString note;
    std::string figures;
    OnNextModal([&, this](QWidget* dialog) {
        // Every pump clicks Cancel, so the cancel question comes at the first pump of the import.
        pump.onPump = [dialog](int) { Click(dialog, "CancelButton"); };
        OnNextModal([&](QWidget* stats) {
            note = stats->findChild<QLabel*>("ImportNote")->text();
            figures = stats->findChild<QLabel*>("IndiCnt")->text().toStdString() + " " +
                      stats->findChild<QLabel*>("FamCnt")->text().toStdString();
            // After a rollback the statistics window has no import report.
            EXPECT_EQ(stats->findChild<QPlainTextEdit*>("ImportReport"), nullptr);
            // Command1 closes the statistics window and ends the modal run.
            Click(stats, "Command1");
        });
        Click(dialog, "OkButton");
    });
    TriggerAction(window, "ImportGEDCOM");
    pump.onPump = nullptr;
    EXPECT_EQ(note, "Nothing was imported; the tree is as it was.");
    EXPECT_EQ(figures, "0 0");
    EXPECT_EQ(window.Tree().IndiTbl->RecordCount(), 0);
    // After the rollback the menus are in the same state as for an empty tree.
    EXPECT_EQ(MenuState(), "00110000");

    // Cancel before Start: no import began, so there is nothing to report.
    files.answers.push_back(Sample());
    OnNextModal([](QWidget* dialog) { Click(dialog, "CancelButton"); });
    TriggerAction(window, "ImportGEDCOM");
    EXPECT_EQ(MenuState(), "00110000");

    // Cancel → No: the import goes on to its end, then the statistics window shows.
    prompter.Answer(false);
    files.answers.push_back(Sample());
    std::string shown;
    // The pump count is reset so that call number 1 below refers to this import.
    pump.calls = 0;
    OnNextModal([&, this](QWidget* dialog) {
        // Cancel is clicked only on the first pump. After No, later pumps do nothing and the
        // import runs to its end.
        pump.onPump = [dialog](int call) {
            if (call == 1) {
                Click(dialog, "CancelButton");
            }
        };
        OnNextModal([&](QWidget* stats) {
            shown = stats->findChild<QLabel*>("IndiCnt")->text().toStdString() + " " +
                    stats->findChild<QLabel*>("FamCnt")->text().toStdString();
            // The import's report, in the same window.
            auto* report = stats->findChild<QPlainTextEdit*>("ImportReport");
            ASSERT_NE(report, nullptr);
            EXPECT_TRUE(report->toPlainText().startsWith("Added: 11 individuals, 4 families"))
                << report->toPlainText().toStdString();
            Click(stats, "Command1");
        });
        Click(dialog, "OkButton");
    });
    TriggerAction(window, "ImportGEDCOM");
    pump.onPump = nullptr;
    // The prompter keeps every question, so this holds one from the rolled-back import and one
    // from this import.
    EXPECT_EQ(prompter.questions,
              (std::vector<std::string>{"Import GEDCOM: Import Cancelled - Confirm?",
                                        "Import GEDCOM: Import Cancelled - Confirm?"}));
    // The sample file yields 11 individuals and 4 families.
    EXPECT_EQ(shown, "11 4");
    // With individuals present, all eight items are enabled.
    EXPECT_EQ(MenuState(), "00111111");
}

TEST_F(MainWindowTest, HtmlFilesOpenInTheDefaultBrowserOrTheOneSetUp) {
    const std::string record = dir.File("args.txt");
    const std::string script = dir.File("browser.sh");
    // The script writes each argument on its own line. A path split at its blank would therefore
    // show as two lines.
    WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + record + "'\n");
    // owner_all includes execute, so the script can be started as a program.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string doc = dir.File("my pages/fr0001.html");

    // No browser set up: the desktop's default browser shows the page.
    starter.desktopOpens = true;
    files.answers.push_back(doc);
    TriggerAction(window, "mnuBrowse");
    EXPECT_EQ(starter.desktopOpened, std::vector<std::string>{doc});

    // The desktop has none either: Cancel in the set-up dialog ends the command, and so does
    // its close box; nothing starts and the dialog does not come back.
    starter.desktopOpens = false;
    // Both ways out of the set-up dialog without applying are tried. In neither case may the
    // script run.
    for (const bool closeBox : {false, true}) {
        files.answers.push_back(doc);
        OnNextModal([closeBox](QWidget* setup) {
            if (closeBox) {
                setup->close();
            } else {
                Click(setup, "CancelButton");
            }
        });
        TriggerAction(window, "mnuBrowse");
        EXPECT_FALSE(std::filesystem::exists(record));
    }

    // Apply (blanks trimmed), then the close box: the browser starts with the page.
    files.answers.push_back(doc);
    OnNextModal([&](QWidget* setup) {
        // The blanks around the path test the trimming. The saved setting must equal the bare
        // script path.
        setup->findChild<QLineEdit*>("BrowserPath")
            ->setText(QString::fromStdString("  " + script + "  "));
        Click(setup, "ApplyButton");
        setup->close();
    });
    TriggerAction(window, "mnuBrowse");
    EXPECT_EQ(QSettings("Rootweave", "Rootweave").value("Browser/Path").toString().toStdString(),
              script);
    // The browser runs as a separate process. The test polls for up to 200 × 10 ms = 2 s for the
    // record file, then waits 50 ms more for the write to finish.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        QThread::msleep(10);
    }
    QThread::msleep(50);
    EXPECT_EQ(ReadFile(record), doc + "\n"); // the page path is one argument, blanks and all
}

TEST_F(MainWindowTest, BrowserSetupAppliesOnlyOnApply) {
    OnNextModal([](QWidget* setup) {
        auto* path = setup->findChild<QLineEdit*>("BrowserPath");
        auto* apply = setup->findChild<QPushButton*>("ApplyButton");
        // Apply stays disabled until the path text changes.
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_EQ(setup->findChild<QPushButton*>("CancelButton")->text(), "&Close");
        path->setText("/usr/bin/firefox");
        EXPECT_TRUE(apply->isEnabled());
        // Help asks the help service for topic 30 while the dialog stays open.
        Click(setup, "HelpButton");
        Click(setup, "CancelButton"); // typed but not applied: lost
    });
    TriggerAction(window, "mnuBrowser");
    // Closing without Apply leaves the saved path empty.
    EXPECT_TRUE(QSettings("Rootweave", "Rootweave").value("Browser/Path").toString().isEmpty());
    EXPECT_EQ(help.calls, std::vector<std::string>{"topic 30"});

    // Enter applies what was typed and closes the dialog.
    bool closed = false;
    OnNextModal([&closed](QWidget* setup) {
        auto* path = setup->findChild<QLineEdit*>("BrowserPath");
        path->setText("/usr/bin/firefox");
        // Enter in the path field both applies and closes the dialog.
        QTest::keyClick(path, Qt::Key_Return);
        closed = !setup->isVisible();
    });
    TriggerAction(window, "mnuBrowser");
    EXPECT_TRUE(closed);
    EXPECT_EQ(QSettings("Rootweave", "Rootweave").value("Browser/Path").toString(),
              "/usr/bin/firefox");
}

TEST_F(MainWindowTest, HelpMenuAboutBoxAndClosing) {
    // Each help item adds an entry to help.calls, and the order is checked at the end.
    TriggerAction(window, "mnuHelpContents");
    TriggerAction(window, "mnuHelpAboutHelp");
    TriggerAction(window, "mnuSupport");
    // A fixed size and position give a known centre for the About box to be compared against.
    window.resize(600, 400);
    window.move(40, 30);
    window.show();
    // The box is opened twice to show that it can open again after being closed.
    for (int i = 0; i < 2; ++i) {
        OnNextModal([this](QWidget* about) {
            // It opens over the main window.
            const QPoint offset = about->frameGeometry().center() - window.frameGeometry().center();
            // The centres may differ by at most 4 pixels in Manhattan distance.
            EXPECT_LE(offset.manhattanLength(), 4);
            EXPECT_EQ(about->findChild<QLabel*>("Label1")->text(), "Rootweave Version 1.3c");
            // The environment line is built from QSysInfo's product name and the running Qt
            // version.
            EXPECT_EQ(about->findChild<QLabel*>("Environment")->text(),
                      "For " + QSysInfo::prettyProductName() + ", Qt " + qVersion());
            about->close();
        });
        TriggerAction(window, "HelpAbout");
    }
    window.close(); // closing the main window closes the help viewer too
    // mnuSupport appears as "topic 160", and closing the window adds "close".
    EXPECT_EQ(help.calls,
              (std::vector<std::string>{"contents", "help on help", "topic 160", "close"}));
}

} // namespace
