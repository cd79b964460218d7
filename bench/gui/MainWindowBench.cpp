// The main window on a tree of 1,000,000 individuals and 340,000 families: the time from
// opening the tree to its summary on the screen (open and check the file, read the summary,
// show it).
#include "db/TreeDatabase.h"
#include "db/TreeSettings.h"
#include "gui/app/MainWindow.h"
#include "gui/ui/QtPlatform.h"
#include "options/CreateTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>
#include <filesystem>

namespace {

// Families use only individuals 1 to 2 * kFamilies, which is 680,000 here; the rest belong to no
// family.
constexpr int kIndividuals = 1'000'000;
constexpr int kFamilies = 340'000;

void Build(const std::string& path) {
    rw::SilentPrompter prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    rw::CreateTree(path, {prompter, progress, pump});
    rw::db::TreeDatabase tree;
    tree.OpenTables(path);
    tree.Db().BeginTrans();
    rw::db::RecordSet& indi = *tree.IndiTbl;
    for (int i = 1; i <= kIndividuals; ++i) {
        indi.AddNew();
        indi.SetField("RIN", i);
        // Surnames repeat every 9973 individuals; for example, i = 9974 gives SURNAME1.
        indi.SetField("Surname", "SURNAME" + std::to_string(i % 9973));
        indi.SetField("GivenNames", "Given " + std::to_string(i));
        indi.SetField("Sex", i % 2 ? "M" : "F");
        indi.Update();
    }
    rw::db::RecordSet& fam = *tree.FamTbl;
    for (int f = 1; f <= kFamilies; ++f) {
        fam.AddNew();
        fam.SetField("MRIN", f);
        // Family f pairs individual 2f-1 as husband with 2f as wife; for example, f = 3 gives 5
        // and 6. This matches the sexes set above, where odd numbers are male.
        fam.SetField("Husb", 2 * f - 1);
        fam.SetField("Wife", 2 * f);
        fam.SetField("MarrNo", 1);
        fam.Update();
    }
    // IndiCnt and MarrCnt are written from the same constants as the loops, so they agree with the
    // rows just added.
    tree.StatsTbl->MoveFirst();
    tree.StatsTbl->Edit();
    tree.StatsTbl->SetField("IndiCnt", kIndividuals);
    tree.StatsTbl->SetField("MarrCnt", kFamilies);
    tree.StatsTbl->Update();
    // The import log row and the LastPublished settings give the tree more than people and
    // families to show.
    auto log = tree.Db().OpenRecordSet("ImportLog");
    log->AddNew();
    log->SetField("FileName", "tree1m.ged");
    log->SetField("FileSize", "346000000");
    log->SetField("Hash", "0123456789abcdef");
    log->SetField("ImportDate", "2026-12-12");
    log->SetField("Individuals", kIndividuals);
    log->SetField("Families", kFamilies);
    log->Update();
    rw::db::WriteSetting(tree.Db(), "LastPublished.Folder", "/tmp/pages");
    rw::db::WriteSetting(tree.Db(), "LastPublished.FirstPage", "/tmp/pages/fr0001.html");
    rw::db::WriteSetting(tree.Db(), "LastPublished.Report", "Family Group Records");
    rw::db::WriteSetting(tree.Db(), "LastPublished.Date", "2026-12-12T21:40");
    rw::db::WriteSetting(tree.Db(), "LastPublished.Pages", "10003");
    // The individuals, families, stats, log and settings are all committed together.
    tree.Db().CommitTrans();
}

} // namespace

int main(int argc, char** argv) {
    // This must be set before QApplication is built, like the settings folder below.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Opening a tree adds it to the recent trees: those of a settings folder of the bench's own.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / "rootweave-main-window-bench-config";
    std::filesystem::create_directories(config);
    qputenv("XDG_CONFIG_HOME", config.string().c_str());
    QApplication app(argc, argv);
    const std::string path =
        (std::filesystem::temp_directory_path() / "rootweave-main-window-bench.rwdb").string();
    if (!std::filesystem::exists(path)) {
        std::printf("building %d individuals in %s ...\n", kIndividuals, path.c_str());
        Build(path);
    }
    rw::SilentPrompter prompter;
    rw::ui::QtPlatformParts parts;
    rw::ui::NoHelp help;
    rw::ui::Platform platform = parts.With(prompter, help);
    // The window is built and shown before the timer starts, so each run times only opening the
    // tree and showing its summary.
    rw::app::MainWindow window(platform);
    window.show();
    QApplication::processEvents();

    // CloseDb at the end of each run means every OpenTree starts with no tree open.
    for (int run = 1; run <= 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        window.OpenTree(path);
        window.repaint();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The text of the label named People is printed as a check that the summary shows the
        // individual count.
        std::printf("open to summary (run %d): %.1f ms, people shown: %s\n", run, ms,
                    window.findChild<QLabel*>("People")->text().toStdString().c_str());
        window.CloseDb();
    }
    return 0;
}
