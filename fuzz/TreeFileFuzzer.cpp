// Fuzz target of the tree file: every input is written as a tree file and given to the engines
// behind every command of rootweave-cli (stats, list, options shown and set, an import, each
// report). Whatever the bytes, each must end with a result or a store error, never a crash; a
// file refused at open must be left exactly as it was.
#include "base/Interaction.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportGedcom.h"
#include "html/PrepareRun.h"
#include "html/ReportDriver.h"
#include "options/OptionChecks.h"
#include "options/OptionsRecord.h"
#include "options/ReportChoice.h"
#include "options/StoredOptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A small family: two generations, a marriage, a note, so that every report has people.
constexpr const char* kGedcom = "0 HEAD\n1 CHAR UTF-8\n"
                                "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 FAMS @F1@\n"
                                "1 NOTE A note <b>bold</b>\n"
                                "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 SEX M\n1 FAMS @F1@\n"
                                "0 @I3@ INDI\n1 NAME Cy /Lee/\n1 FAMC @F1@\n"
                                "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"
                                "1 MARR\n2 DATE 1 MAY 1900\n0 TRLR\n";

struct Fixture {
    fs::path dir;
    std::string tree;
    std::string gedcom;
    std::string out;

    Fixture() {
        // A memory file system where there is one: every input writes a file and pages.
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir = base / ("rootweave-treefuzz-" + std::to_string(static_cast<long>(getpid())));
        fs::create_directories(dir / "out");
        tree = (dir / "tree.rwdb").string();
        gedcom = (dir / "small.ged").string();
        out = (dir / "out").string();
        std::ofstream(gedcom, std::ios::binary) << kGedcom;
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every failure an engine may end with is an exception it names; anything else is a fault.
template <typename F> void Run(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

void StatsListAndOptions(rw::db::TreeDatabase& tree) {
    Run([&] {
        tree.StatsTbl->MoveFirst();
        (void)tree.StatsTbl->Text("DbName");
        (void)tree.StatsTbl->Number("IndiCnt");
        (void)tree.StatsTbl->Number("MarrCnt");
    });
    Run([&] {
        rw::db::RecordSet& indi = *tree.IndiTbl;
        indi.SetIndex("Name");
        for (int n = 0; !indi.Eof() && n < 5000; ++n, indi.MoveNext()) {
            (void)indi.Number("RIN");
            (void)indi.Text("Surname");
            (void)indi.Text("GivenNames");
            (void)indi.Text("Titl");
        }
    });
    Run([&] {
        tree.Options->MoveFirst();
        for (const std::string& name : rw::StoredOptionNames()) {
            (void)tree.Options->Text(name);
        }
    });
}

void SetOptions(rw::db::TreeDatabase& tree, rw::Prompter& prompter) {
    Run([&] {
        rw::HtmlOptions o = rw::InitialHtmlOptions();
        tree.Options->MoveFirst();
        rw::LoadOptions(*tree.Options, o);
        std::string error;
        if (rw::SetStoredOption(o, "UseTitle", "1", error) &&
            rw::SetStoredOption(o, "BannTitle", "A title", error) &&
            rw::OptionsValid(o, prompter)) {
            rw::SaveOptions(o, *tree.Options);
        }
    });
}

void Reports(rw::db::TreeDatabase& tree, const Fixture& f, rw::Interaction ui) {
    for (const rw::ReportType type :
         {rw::ReportType::DescendancyList, rw::ReportType::ModifiedRegister,
          rw::ReportType::FamilyGroupRecords, rw::ReportType::Ahnentafel}) {
        Run([&] {
            rw::HtmlOptions o = rw::NewRunOptions(tree);
            rw::ChooseReportType(o, type);
            o.DirName = f.out;
            o.GenSurnameList = true;
            o.GENDEXList = true;
            o.InclNotes = true;
            if (rw::html::PrepareRun(tree, o, ui.prompter)) {
                (void)rw::html::GenerateReport(tree, o, ui, "Friday, December 11, 2026");
            }
        });
        std::error_code ec;
        for (const auto& page : fs::directory_iterator(f.out, ec)) {
            fs::remove_all(page.path(), ec);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture f;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ec;
        fs::remove(f.tree + suffix, ec);
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(f.tree, std::ios::binary | std::ios::trunc) << input;

    rw::SilentPrompter prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    const rw::Interaction ui{prompter, progress, pump};

    // stats, list and options as shown: opened for reading.
    {
        rw::db::TreeDatabase tree;
        try {
            tree.OpenTables(f.tree, rw::db::OpenFor::Reading);
        } catch (const std::exception&) {
            if (ReadAll(f.tree) != input) {
                std::fprintf(stderr, "a refused open changed the file\n");
                std::abort();
            }
            return 0;
        }
        StatsListAndOptions(tree);
    }
    // options set, an import and every report: opened for writing.
    rw::db::TreeDatabase tree;
    try {
        tree.OpenTables(f.tree);
    } catch (const std::exception&) {
        return 0;
    }
    Run([&] { tree.Db().Execute("PRAGMA synchronous=OFF"); }); // the file is thrown away
    SetOptions(tree, prompter);
    Run([&] {
        rw::gedcom::ImportSettings settings;
        settings.importAgain = true; // the log of a seed may hold the same file already
        (void)rw::gedcom::ImportGedcom(tree, f.gedcom, ui, std::move(settings));
    });
    Reports(tree, f, ui);
    StatsListAndOptions(tree);
    return 0;
}
