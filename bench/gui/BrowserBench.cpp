// The database browser on a tree of 1,000,000 individuals: the time to open it and the time
// of each keystroke of a search (seek, place the grid, read the rows it shows, repaint).
#include "db/TreeDatabase.h"
#include "gui/app/DatabaseBrowser.h"
#include "gui/ui/QtPlatform.h"
#include "options/CreateTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <filesystem>

namespace {

// The number of individuals Build writes; they get the record numbers 1 to kIndividuals in order.
constexpr int kIndividuals = 1'000'000;
// Build picks a stem with i % 12, so this list must keep at least twelve entries; several stems
// hold non-ASCII letters, so searches also go through UTF-8 text.
const char* const kSurnames[] = {"SMITH",  "MÜLLER", "GARCÍA",   "JONES",  "LEE",   "ØSTERGAARD",
                                 "NGUYEN", "BROWN",  "KOWALSKI", "DUPONT", "ROSSI", "TANAKA"};

void Build(const std::string& path) {
    rw::SilentPrompter prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    rw::CreateTree(path, {prompter, progress, pump});
    rw::db::TreeDatabase tree;
    tree.OpenTables(path);
    tree.Db().BeginTrans();
    // All rows go in between one BeginTrans and one CommitTrans, so the million inserts are
    // committed once.
    for (int i = 1; i <= kIndividuals; ++i) {
        rw::db::RecordSet& indi = *tree.IndiTbl;
        indi.AddNew();
        indi.SetField("RIN", i);
        // The stem comes from i % 12 and the suffix from i % 9973; for example, i = 25 gives
        // MÜLLER25.
        indi.SetField("Surname", std::string(kSurnames[i % 12]) + std::to_string(i % 9973));
        indi.SetField("GivenNames", "Given " + std::to_string(i));
        // Odd record numbers are male, even ones female.
        indi.SetField("Sex", i % 2 ? "M" : "F");
        indi.Update();
    }
    tree.Db().CommitTrans();
}

} // namespace

int main(int argc, char** argv) {
    // This must be set before QApplication is built so that the offscreen platform is used and no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string path =
        (std::filesystem::temp_directory_path() / "rootweave-browser-bench.rwdb").string();
    // The tree is built only when the file is missing, so a change to Build takes effect only
    // after the file is deleted.
    if (!std::filesystem::exists(path)) {
        std::printf("building %d individuals in %s ...\n", kIndividuals, path.c_str());
        Build(path);
    }
    rw::SilentPrompter prompter;
    rw::ui::QtPlatformParts parts;
    rw::ui::NoHelp help;
    rw::ui::Platform platform = parts.With(prompter, help);
    rw::db::TreeDatabase tree;
    tree.OpenTables(path);

    QElapsedTimer timer;
    timer.start();
    // The open time covers building the browser, showing it and one round of pending events; the
    // row callback does nothing.
    rw::app::DatabaseBrowser browser(platform, tree, "Close", [](const rw::db::RecordSet&) {});
    browser.show();
    QApplication::processEvents();
    std::printf("open: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);

    // The browser's search box must carry the object name SrchString for this lookup to find it.
    auto* search = browser.findChild<QLineEdit*>("SrchString");
    // The texts include growing prefixes, lower case, a surname and given name joined by a comma,
    // and ZZZ, which matches none of the surname stems.
    const char* const typed[] = {
        "T",  "TA",       "TAN", "TANA", "TANAK",         "TANAKA", "TANAKA5", "M",
        "MÜ", "MÜLLER99", "g",   "ga",   "Smith,Given 5", "ZZZ",    "A",       "LEE1,Given 9"};
    double worst = 0;
    for (const char* t : typed) {
        timer.restart();
        // setText replaces the whole text, so each entry is timed as one change rather than one
        // change per character.
        search->setText(QString::fromUtf8(t));
        // repaint draws at once, so each timing includes painting the grid.
        browser.repaint();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        worst = std::max(worst, ms);
        std::printf("keystroke \"%s\": %.1f ms\n", t, ms);
    }
    std::printf("worst keystroke: %.1f ms\n", worst);
    return 0;
}
