// Screenshots of every window of the desktop program, for the documentation: builds a tree
// from the sample GEDCOM file and grabs each window on Qt's offscreen platform.
//
//   build/tools/rootweave-screenshots samples/sample.ged docs/screenshots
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
#include "gui/options/OptionsDialog.h"
#include "gui/ui/QtPlatform.h"
#include "options/CreateTree.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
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
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: rootweave-screenshots SAMPLE.ged OUTPUT-DIR\n");
        return 1;
    }
    outDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);
    const std::string db =
        (std::filesystem::temp_directory_path() / "rootweave-screenshots.rwdb").string();
    std::filesystem::remove(db);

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

    rw::app::MainWindow main(platform);
    Save(&main, "main-window");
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
    auto* tabs = options.findChild<QTabWidget*>("SSTab1");
    for (int tab = 0; tab < 4; ++tab) {
        tabs->setCurrentIndex(tab);
        const std::string name = "options-" + std::to_string(tab + 1);
        Save(&options, name.c_str());
    }
    return 0;
}
