// Screenshots of every window of the desktop program, for the documentation: builds a tree
// from the sample GEDCOM file and grabs each window on Qt's offscreen platform.
//
//   build/tools/rootweave-screenshots samples/sample.ged docs/screenshots [WIDTHxHEIGHT]
//
// With a size, the main window is taken at that size as well (main-window-WxH*.png), to see
// that nothing is clipped or overlaps on a small screen.
#include "db/TreeSettings.h"
#include "gedcom/ImportGedcom.h"
#include "gui/app/AboutBox.h"
#include "gui/app/BrowserSetupDialog.h"
#include "gui/app/DatabaseBrowser.h"
#include "gui/app/FamilyView.h"
#include "gui/app/MainWindow.h"
#include "gui/app/StatisticsDialog.h"
#include "gui/db/CreateStatusDialog.h"
#include "gui/gedcom/ImportStatusDialog.h"
#include "gui/html/GenStatusDialog.h"
#include "gui/options/LivingPeopleDialog.h"
#include "gui/options/OptionsDialog.h"
#include "gui/ui/QtPlatform.h"
#include "options/CreateTree.h"
#include "privacy/LivingPeople.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

QString outDir;

void Save(QWidget* w, const char* name) {
    w->show();
    QApplication::processEvents();
    const QString path = outDir + "/" + name + ".png";
    w->grab().save(path);
    std::printf("%s\n", path.toStdString().c_str());
}

// Lets the windows' timers run for ms milliseconds (the options dialog counts the living).
void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Grabs the next modal window once it is up, then closes it.
void GrabNextModal(const char* name) {
    QTimer::singleShot(150, [name] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Save(modal, name);
            modal->close();
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent trees shown come from a settings folder of the tool's own, not the user's.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / "rootweave-screenshots";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "config");
    qputenv("XDG_CONFIG_HOME", (work / "config").string().c_str());
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: rootweave-screenshots SAMPLE.ged OUTPUT-DIR [WxH]\n");
        return 1;
    }
    outDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);
    QSize small;
    if (argc > 3) {
        const QStringList wh = QString::fromLocal8Bit(argv[3]).split('x');
        if (wh.size() == 2) {
            small = QSize(wh[0].toInt(), wh[1].toInt());
        }
    }
    const std::string db = (work / "miller.rwdb").string();

    rw::SilentPrompter prompter;
    rw::NullProgress progress;
    rw::NullPump nullPump;
    rw::CreateTree(db, {prompter, progress, nullPump});
    rw::db::TreeDatabase tree;
    tree.OpenTables(db);
    rw::gedcom::ImportGedcom(tree, argv[1], {prompter, progress, nullPump});

    rw::ui::QtPlatformParts parts;
    rw::ui::NoHelp help;
    rw::ui::Platform platform = parts.With(prompter, help);

    // The last publication as a completed run of family group records leaves it.
    rw::db::WriteSetting(tree.Db(), "LastPublished.Folder", "/home/ann/Family/pages");
    rw::db::WriteSetting(tree.Db(), "LastPublished.FirstPage",
                         "/home/ann/Family/pages/fr0001.html");
    rw::db::WriteSetting(tree.Db(), "LastPublished.Report", "Family Group Records");
    rw::db::WriteSetting(tree.Db(), "LastPublished.Date", "2026-12-12T21:40");
    rw::db::WriteSetting(tree.Db(), "LastPublished.Pages", "7");

    QSettings("Rootweave", "Rootweave")
        .setValue("RecentTrees/Paths",
                  QStringList{"/home/ann/Family/miller.rwdb", "/home/ann/Family/johansson.rwdb",
                              "/home/ann/Projects/village of Ebbw Vale.rwdb"});
    rw::app::MainWindow main(platform);
    Save(&main, "main-window-no-tree");
    main.OpenTree(db);
    Save(&main, "main-window");
    if (small.isValid()) {
        const QSize before = main.size();
        main.resize(small);
        const std::string size =
            std::to_string(small.width()) + "x" + std::to_string(small.height());
        Save(&main, ("main-window-" + size).c_str());
        main.CloseDb();
        Save(&main, ("main-window-no-tree-" + size).c_str());
        main.resize(before);
        main.OpenTree(db);
    }
    rw::db::CreateStatusDialog create(platform, "/home/ann/Family/miller.rwdb");
    Save(&create, "create-database");
    rw::gedcom::ImportStatusDialog import(platform, tree, "/home/ann/Downloads/miller.ged");
    Save(&import, "import-gedcom");
    tree.StatsTbl->MoveFirst();
    rw::app::StatisticsDialog stats(*tree.StatsTbl);
    Save(&stats, "database-statistics");
    rw::app::BrowserSetupDialog setup(platform, "Close");
    Save(&setup, "browser-selection");
    rw::app::AboutBox about(rw::app::MainCaption());
    Save(&about, "about");
    rw::html::GenStatusDialog gen(parts.pump);
    gen.SetText("Creating /home/ann/Family/pages/fr0001.html");
    Save(&gen, "generate-html");

    rw::app::DatabaseBrowser list(platform, tree, "Close", [](const rw::db::RecordSet&) {});
    list.findChild<QLineEdit*>("SrchString")->setText("MÜLLER,Johann");
    Save(&list, "database-browser");
    list.findChild<QComboBox*>("SpouseList")->setCurrentIndex(1);
    GrabNextModal("family-view");
    list.ViewFamily();
    GrabNextModal("notes");
    list.ShowNotes();

    rw::HtmlOptions live = rw::InitialHtmlOptions();
    tree.Options->MoveFirst();
    rw::options::OptionsDialog options(platform, tree, live, [] {});
    Settle(400);
    auto* tabs = options.findChild<QTabWidget*>("SSTab1");
    for (int tab = 0; tab < 4; ++tab) {
        tabs->setCurrentIndex(tab);
        const std::string name = "options-" + std::to_string(tab + 1);
        Save(&options, name.c_str());
    }

    // Everyone of the sample tree was born more than 100 years ago: under 120 years its
    // youngest are living.
    rw::options::LivingPeopleDialog living(platform, tree.Db(), rw::LivingMode::NameOnly, 120);
    Save(&living, "living-people");
    rw::ui::QtPrompter boxes;
    GrabNextModal("publish-living");
    boxes.AskPublishLiving(rw::privacy::LivingWarning(living.LivingCount()));
    return 0;
}
