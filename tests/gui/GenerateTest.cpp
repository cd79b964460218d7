// Generate HTML through the windows: the options dialog in Run mode, the progress window and
// "Browse File Now", for every report type; the pages equal those of the command-line run
// with the same options. Also the browser's OK setting the start person and banner title, and
// File, Close refused while a run lasts.
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/app/OptionsHost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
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

    // Generate HTML with the report type at list position type, into dir.
    void GenerateThroughWindows(int type, const std::string& out, bool browse) {
        prompter.Answer(browse);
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
        GenerateThroughWindows(type, gui, false);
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
    EXPECT_EQ(prompter.questions.size(), 4U); // "Browse File Now" after each run
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(GenerateTest, BrowseFileNowOpensTheFirstPageAndCancelInTheDialogRunsNothing) {
    const std::string record = dir.File("args.txt");
    const std::string script = dir.File("browser.sh");
    WriteFile(script, "#!/bin/sh\necho \"$@\" > '" + record + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    browser.SetPath(script);
    const std::string out = dir.File("pages");
    std::filesystem::create_directories(out);
    GenerateThroughWindows(3, out, true);
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        QThread::msleep(10);
    }
    QThread::msleep(50);
    EXPECT_EQ(ReadFile(record), out + "/frsurn.html\n");

    const std::size_t questions = prompter.questions.size();
    OnNextModal([](QWidget* options) { Click(options, "CancelButton"); });
    TriggerAction(window, "GenHTML");
    EXPECT_EQ(prompter.questions.size(), questions); // nothing ran, nothing asked
}

TEST_F(GenerateTest, FileCloseIsRefusedWhileARunLasts) {
    const std::string out = dir.File("pages");
    std::filesystem::create_directories(out);
    const std::map<std::string, bool> before = MenuStates();
    ASSERT_EQ(before.size(), 20U); // fifteen commands and the five places of the recent trees
    ASSERT_TRUE(before.at("CloseDb"));
    int unitsSeen = 0;
    std::set<std::string> enabledDuringRun;
    pump.onPump = [&](int) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != "GenStatus") {
            return;
        }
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
    GenerateThroughWindows(3, out, false);
    pump.onPump = nullptr;

    EXPECT_GE(unitsSeen, 2);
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
    GenerateThroughWindows(3, out, false);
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
