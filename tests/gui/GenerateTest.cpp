// Generate HTML through the windows: the options dialog in Run mode, the progress window and
// "Browse File Now", for every report type; the pages equal those of the command-line run
// with the same options. Also the browser's OK setting the start person and banner title.
#include "gui/app/MainWindow.h"
#include "gui/app/OptionsHost.h"
#include "gui/GuiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QThread>
#include <filesystem>
#include <gtest/gtest.h>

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
        window.CreateDb();
        files.answers.push_back(std::string(RW_SAMPLES_DIR) + "/sample.ged");
        OnNextModal([](QWidget* import) {
            OnNextModal([](QWidget* stats) { Click(stats, "Command1"); });
            Click(import, "OkButton");
        });
        window.ImportGEDCOM();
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
        window.GenHTML();
    }

    int Cli(const std::string& args) { return RunProgram(RW_CLI_PATH, args, dir).status; }

    app::MainWindow window{platform};
};

TEST_F(GenerateTest, EveryReportTypeWritesTheSamePagesAsTheCommandLine) {
    const char* const reports[] = {"", "descendancy", "register", "family", "ahnentafel"};
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(reports[type]);
        const std::string gui = dir.File(std::string("gui-") + reports[type]);
        const std::string cli = dir.File(std::string("cli-") + reports[type]);
        std::filesystem::create_directories(gui);
        std::filesystem::create_directories(cli);
        // A newly opened tree gets a new options dialog, as the command line starts afresh.
        window.CloseDb();
        files.answers.push_back(dir.File("tree.rwdb"));
        window.OpenDb();
        GenerateThroughWindows(type, gui, false);
        window.CloseDb(); // the CLI opens the file on its own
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
    window.GenHTML();
    EXPECT_EQ(prompter.questions.size(), questions); // nothing ran, nothing asked
}

TEST_F(GenerateTest, BrowserOkSetsTheStartPersonAndBannerTitle) {
    OnNextModal([](QWidget* options) {
        options->findChild<QComboBox*>("RepType")->setCurrentIndex(4); // Ahnentafel List
        Click(options, "OkButton");                                    // "Close"
    });
    window.ReportOptions();
    OnNextModal([](QWidget* list) {
        list->findChild<QLineEdit*>("SrchString")->setText("MILLER,Walter");
        Click(list, "OkButton");
    });
    window.ViewDatabase();
    OnNextModal([](QWidget* options) {
        EXPECT_EQ(options->findChild<QLineEdit*>("BannTitle")->text(),
                  "Ascendants of Walter John MILLER");
        Click(options, "CancelButton");
    });
    window.ReportOptions();
}

} // namespace
