// Generate HTML through the windows: the options dialog in Run mode, the chooser a run without
// a start person opens, the progress window and its bar, and the closing question (Open site,
// Open folder, Close), for every report type; the pages equal those of the command-line run
// with the same options. Also the browser's OK setting the start person and banner title, the
// choices of the last run coming back when the tree is opened again, and File, Close refused
// while a run lasts.
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/app/OptionsHost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTableView>
#include <QThread>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace rw;
using namespace rw::test;

namespace {

class GenerateTest : public ::testing::Test, protected TestPlatform {
protected:
    GenerateTest() {
        files.answers.push_back(dir.File("tree.rwdb"));
        OnNextModal([](QWidget* dialog) {
            Click(dialog, "OkButton");
            Click(dialog, "OkButton");
        });
        TriggerAction(window, "CreateDb");
        files.answers.push_back(std::string(RW_SAMPLES_DIR) + "/sample.ged");
        OnNextModal([](QWidget* import) {
            OnNextModal([](QWidget* stats) { Click(stats, "Command1"); });
            Click(import, "OkButton");
        });
        TriggerAction(window, "ImportGEDCOM");
    }

    // Generate HTML with the report type at list position type, into dir; the closing question
    // is answered with the button closing.
    void GenerateThroughWindows(int type, const std::string& out,
                                const char* closing = "CloseButton") {
        OnModalNamed("Published", [this, closing](QWidget* box) {
            published.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
            Click(box, closing);
        });
        OnNextModal([&](QWidget* options) {
            options->findChild<QComboBox*>("RepType")->setCurrentIndex(type);
            options->findChild<QLineEdit*>("DirName")->setText(QString::fromStdString(out));
            options->findChild<QCheckBox*>("IncludeDate")->setChecked(false);
            Click(options, "OkButton");
        });
        TriggerAction(window, "GenHTML");
    }

    int Cli(const std::string& args) { return RunProgram(RW_CLI_PATH, args, dir).status; }

    // The enabled state of every menu item, by its name.
    std::map<std::string, bool> MenuStates() {
        std::map<std::string, bool> states;
        for (QAction* a : window.findChildren<QAction*>()) {
            if (!a->objectName().isEmpty() && window.Action(a->objectName()) == a) {
                states[a->objectName().toStdString()] = a->isEnabled();
            }
        }
        return states;
    }

    app::MainWindow window{platform};
    std::vector<std::string> published; // the texts of the closing questions
};

TEST_F(GenerateTest, EveryReportTypeWritesTheSamePagesAsTheCommandLine) {
    const char* const reports[] = {"", "descendancy", "register", "family", "ahnentafel"};
    // Each run opens the tree anew, so that it gets a new options dialog, as the command line
    // starts afresh.
    TriggerAction(window, "CloseDb");
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(reports[type]);
        const std::string gui = dir.File(std::string("gui-") + reports[type]);
        const std::string cli = dir.File(std::string("cli-") + reports[type]);
        std::filesystem::create_directories(gui);
        std::filesystem::create_directories(cli);
        files.answers.push_back(dir.File("tree.rwdb"));
        TriggerAction(window, "OpenDb");
        if (type == 1) {
            // No start person chosen nor remembered: Run says so and opens the chooser, whose
            // OK takes the person it shows; the dialog comes back and Run runs.
            prompter.Expect("Choose Individual", "Select an Individual");
            OnModalNamed("BrowseList", [](QWidget* chooser) {
                OnModalNamed("Options", [](QWidget* again) {
                    EXPECT_NE(again->findChild<QLabel*>("StartName")->text(), "");
                    Click(again, "OkButton");
                });
                Click(chooser, "OkButton");
            });
        }
        GenerateThroughWindows(type, gui);
        TriggerAction(window, "CloseDb"); // the CLI opens the file on its own
        ASSERT_EQ(Cli("generate '" + dir.File("tree.rwdb") + "' --report " + reports[type] +
                      " --dir '" + cli + "' --no-update-date"),
                  0);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(cli)) {
            names.push_back(e.path().filename().string());
        }
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            EXPECT_EQ(ReadFile(gui + "/" + name), ReadFile(cli + "/" + name)) << name;
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(gui),
                                std::filesystem::directory_iterator()),
                  static_cast<long>(names.size()));
    }
    ASSERT_EQ(published.size(), 4U); // the closing question after each run
    EXPECT_EQ(published[2].find(" pages were written to " + dir.File("gui-family") + "."),
              published[2].find(' '));
    EXPECT_EQ(prompter.messages.size(), 1U); // "Select an Individual" before the first run
}

TEST_F(GenerateTest, TheClosingQuestionOpensTheSiteOrTheFolderOrCloses) {
    const std::string record = dir.File("args.txt");
    const std::string script = dir.File("browser.sh");
    WriteFile(script, "#!/bin/sh\necho \"$@\" > '" + record + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    browser.SetPath(script);
    const std::string out = dir.File("pages");
    std::filesystem::create_directories(out);
    GenerateThroughWindows(3, out, "OpenSite");
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        QThread::msleep(10);
    }
    QThread::msleep(50);
    EXPECT_EQ(ReadFile(record), out + "/frsurn.html\n");
    // The question says how many files were written, and where.
    const long written = std::distance(std::filesystem::directory_iterator(out),
                                       std::filesystem::directory_iterator());
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0], std::to_string(written) + " pages were written to " + out + ".");

    starter.desktopOpens = true;
    GenerateThroughWindows(3, out, "OpenFolder");
    EXPECT_EQ(starter.desktopOpened, std::vector<std::string>{out});

    std::filesystem::remove(record);
    GenerateThroughWindows(3, out, "CloseButton"); // nothing opened
    EXPECT_EQ(published.size(), 3U);
    EXPECT_EQ(starter.desktopOpened.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(record));

    OnNextModal([](QWidget* options) { Click(options, "CancelButton"); });
    TriggerAction(window, "GenHTML");
    EXPECT_EQ(published.size(), 3U); // nothing ran, nothing asked
    EXPECT_TRUE(prompter.messages.empty());
}

// What a run chose comes back when the tree is opened again: report type, start person and
// the banner title filled in for them, folder, prefix, extension and ticks.
TEST_F(GenerateTest, TheChoicesOfTheLastRunComeBackWhenTheTreeIsOpenedAgain) {
    const std::string out = dir.File("walter");
    std::filesystem::create_directories(out);
    OnNextModal([](QWidget* options) {
        options->findChild<QComboBox*>("RepType")->setCurrentIndex(4); // Ahnentafel List
        Click(options, "OkButton");                                    // "Close"
    });
    TriggerAction(window, "ReportOptions");
    OnNextModal([](QWidget* list) {
        list->findChild<QLineEdit*>("SrchString")->setText("MILLER,Walter");
        Click(list, "OkButton");
    });
    TriggerAction(window, "ViewDatabase");
    OnModalNamed("Published", [](QWidget* box) { Click(box, "CloseButton"); });
    OnNextModal([&](QWidget* options) {
        options->findChild<QLineEdit*>("DirName")->setText(QString::fromStdString(out));
        options->findChild<QLineEdit*>("FilePrefix")->setText("walter");
        options->findChild<QComboBox*>("FileExtension")->setCurrentText("htm");
        options->findChild<QCheckBox*>("IncludeDate")->setChecked(false);
        options->findChild<QCheckBox*>("OmitDates")->setChecked(true);
        Click(options, "OkButton");
    });
    TriggerAction(window, "GenHTML");
    ASSERT_TRUE(std::filesystem::exists(out + "/walter0001.htm"));

    TriggerAction(window, "CloseDb");
    files.answers.push_back(dir.File("tree.rwdb"));
    TriggerAction(window, "OpenDb");
    OnNextModal([&](QWidget* options) {
        EXPECT_EQ(options->findChild<QComboBox*>("RepType")->currentIndex(), 4);
        EXPECT_EQ(options->findChild<QLabel*>("StartName")->text(), "Walter John MILLER");
        EXPECT_EQ(options->findChild<QLineEdit*>("BannTitle")->text(),
                  "Ascendants of Walter John MILLER");
        EXPECT_EQ(options->findChild<QLineEdit*>("DirName")->text().toStdString(), out);
        EXPECT_EQ(options->findChild<QLineEdit*>("FilePrefix")->text(), "walter");
        EXPECT_EQ(options->findChild<QComboBox*>("FileExtension")->currentText(), "htm");
        EXPECT_FALSE(options->findChild<QCheckBox*>("IncludeDate")->isChecked());
        EXPECT_TRUE(options->findChild<QCheckBox*>("OmitDates")->isChecked());
        EXPECT_TRUE(options->findChild<QWidget*>("IndiBrowse")->isEnabled());
        Click(options, "CancelButton");
    });
    TriggerAction(window, "ReportOptions");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(GenerateTest, FileCloseIsRefusedWhileARunLasts) {
    const std::string out = dir.File("pages");
    std::filesystem::create_directories(out);
    const std::map<std::string, bool> before = MenuStates();
    ASSERT_EQ(before.size(), 20U); // fifteen commands and the five places of the recent trees
    ASSERT_TRUE(before.at("CloseDb"));
    int unitsSeen = 0;
    std::set<std::string> enabledDuringRun;
    std::vector<int> bar;
    int barEnd = 0;
    pump.onPump = [&](int) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != "GenStatus") {
            return;
        }
        const auto* progress = modal->findChild<QProgressBar*>("ProgressBar");
        bar.push_back(progress->value());
        barEnd = progress->maximum();
        EXPECT_EQ(modal->windowModality(), Qt::ApplicationModal);
        for (const auto& [name, enabled] : MenuStates()) {
            if (enabled) {
                enabledDuringRun.insert(name);
            }
        }
        if (++unitsSeen == 2) {
            // File, Close chosen in the middle of the run: the item is disabled, so nothing
            // happens and the run goes on over the open tree.
            window.Action("CloseDb")->trigger();
            EXPECT_TRUE(window.Tree().IsOpen());
        }
    };
    GenerateThroughWindows(3, out);
    pump.onPump = nullptr;

    EXPECT_GE(unitsSeen, 2);
    // The bar of pages written of pages expected never goes backwards or past its end.
    EXPECT_GT(barEnd, 2);
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_LE(bar.back(), barEnd);
    EXPECT_GT(bar.back(), 0);
    EXPECT_EQ(enabledDuringRun, std::set<std::string>{});
    EXPECT_TRUE(window.Tree().IsOpen());
    EXPECT_TRUE(std::filesystem::exists(out + "/frsurn.html")); // the run completed
    EXPECT_TRUE(std::filesystem::exists(out + "/frindx.html"));
    EXPECT_EQ(MenuStates(), before);
    TriggerAction(window, "CloseDb");
    EXPECT_FALSE(window.Tree().IsOpen());
}

TEST_F(GenerateTest, ACancelledRunLeavesTheOldSiteAndTheTreeAndSaysSo) {
    const std::string out = dir.File("pages");
    std::filesystem::create_directories(out);
    GenerateThroughWindows(3, out);
    const auto site = FolderSnapshot(out);
    const std::string treeBytes = ReadFile(dir.File("tree.rwdb"));
    ASSERT_TRUE(site.contains("frindx.html"));

    int units = 0;
    pump.onPump = [&](int) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == "GenStatus" && ++units == 3) {
            Click(modal, "CancelButton");
        }
    };
    prompter.Expect("Generate HTML", "The run was cancelled.\r\nThe pages were not changed.");
    OnNextModal([](QWidget* options) {
        options->findChild<QLineEdit*>("BannTitle")->setText("Another Title");
        Click(options, "OkButton");
    });
    TriggerAction(window, "GenHTML");
    pump.onPump = nullptr;

    EXPECT_EQ(units, 3);
    EXPECT_EQ(FolderSnapshot(out), site);
    EXPECT_EQ(ReadFile(dir.File("tree.rwdb")), treeBytes);
    EXPECT_TRUE(window.Tree().IsOpen());
}

TEST_F(GenerateTest, BrowserOkSetsTheStartPersonAndBannerTitle) {
    OnNextModal([](QWidget* options) {
        options->findChild<QComboBox*>("RepType")->setCurrentIndex(4); // Ahnentafel List
        Click(options, "OkButton");                                    // "Close"
    });
    TriggerAction(window, "ReportOptions");
    OnNextModal([](QWidget* list) {
        list->findChild<QLineEdit*>("SrchString")->setText("MILLER,Walter");
        Click(list, "OkButton");
    });
    TriggerAction(window, "ViewDatabase");
    OnNextModal([](QWidget* options) {
        EXPECT_EQ(options->findChild<QLineEdit*>("BannTitle")->text(),
                  "Ascendants of Walter John MILLER");
        Click(options, "CancelButton");
    });
    TriggerAction(window, "ReportOptions");
}

} // namespace
