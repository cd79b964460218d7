// rootweave-cli's import commands: import GEDCOM files into a database, list its individuals.
#include "cli/CliInteraction.h"
#include "cli/Commands.h"
#include "cli/Interrupts.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportGedcom.h"
#include "text/Utf8.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rw::cli {

namespace {

// Arguments of import and list; list uses only database. encoding stays unset unless --encoding is
// given, and is passed to ImportSettings as it is.
struct ImportArgs {
    std::string database;
    std::vector<std::string> files;
    bool again = false;
    std::optional<std::string> encoding;
};

// Imports the files one after the other, each in its own transaction; stops at the first that
// fails, which leaves the database as that file found it.
int Import(const ImportArgs& args) {
    StderrPrompter prompter;
    db::TreeDatabase tree;
    // Opened with the default purpose, for writing, since the imports add to the tree.
    if (!OpenTree(tree, args.database, prompter)) {
        return kExitFailed;
    }
    // One pump for the whole run: its signal watch stays installed across all files. Signal()
    // keeps its value once caught, so every later check sees the same signal.
    InterruptPump pump;
    for (const std::string& file : args.files) {
        if (pump.Signal() != 0) { // between two files: the ones imported stay
            std::cerr << file << ": interrupted; not imported" << std::endl;
            return pump.ExitStatus();
        }
        // A new bar for each file; its destructor ends the drawn line, so the bar of one file is
        // never overwritten by the next.
        StderrProgress progress;
        const auto start = std::chrono::steady_clock::now();
        gedcom::ImportSettings settings;
        settings.importAgain = args.again;
        settings.encodingName = args.encoding;
        settings.confirmCancel = false;
        const gedcom::ImportResult r =
            gedcom::ImportGedcom(tree, file, {prompter, progress, pump}, settings);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // A signal that arrives after a file completed does not discard it: that file is reported
        // as added, and the check at the top of the next iteration stops the run. After the last
        // file the run ends with kExitDone.
        if (pump.Signal() != 0 && r.outcome != gedcom::ImportOutcome::Completed) {
            std::cerr << file
                      << ": interrupted; its import was rolled back, the database is as it was "
                         "before it"
                      << std::endl;
            return pump.ExitStatus();
        }
        // Any outcome other than Completed or an interrupt stops the loop with kExitFailed; files
        // imported before this one stay in the tree.
        if (r.outcome != gedcom::ImportOutcome::Completed) {
            std::cerr << file << ": not imported; the database is unchanged"
                      << (r.outcome == gedcom::ImportOutcome::Cancelled
                              ? " (--again imports a file a second time)"
                              : "")
                      << std::endl;
            return kExitFailed;
        }
        char seconds[32];
        // Elapsed seconds with two decimals: 1.2345 s prints as 1.23.
        std::snprintf(seconds, sizeof seconds, "%.2f", took.count());
        // Singular and plural follow each count separately: 1 individual and 3 families prints "1
        // individual, 3 families".
        std::cout << file << ": " << r.individualsAdded
                  << (r.individualsAdded == 1 ? " individual, " : " individuals, ")
                  << r.familiesAdded << (r.familiesAdded == 1 ? " family" : " families")
                  << " added in " << seconds << " s" << std::endl;
        for (const std::string& line : r.report.Lines()) {
            std::cout << "  " << line << '\n';
        }
        std::cout.flush();
    }
    return kExitDone;
}

// Opens the tree for reading and walks the individuals in the order of the Name index, one
// tab-separated line per person: RIN, surname, given names and title, each trimmed of blanks.
int List(const std::string& database) {
    StderrPrompter prompter;
    db::TreeDatabase tree;
    if (!OpenTree(tree, database, prompter, db::OpenFor::Reading)) {
        return kExitFailed;
    }
    try {
        db::RecordSet& indi = *tree.IndiTbl;
        indi.SetIndex("Name");
        for (; !indi.Eof(); indi.MoveNext()) {
            std::cout << indi.Number("RIN") << '\t' << text::TrimBlanks(indi.Text("Surname"))
                      << '\t' << text::TrimBlanks(indi.Text("GivenNames")) << '\t'
                      << text::TrimBlanks(indi.Text("Titl")) << '\n';
        }
        std::cout.flush();
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, "List", e.Description());
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

void AddImportCommands(CLI::App& app, CommandResult& result) {
    // Import and list share one ImportArgs; only the subcommand that runs fills and reads it.
    auto args = std::make_shared<ImportArgs>();

    CLI::App* import = app.add_subcommand("import", "Import GEDCOM files into a database");
    import->add_option("DB", args->database, "Database file")->required();
    import->add_option("FILE", args->files, "GEDCOM files, imported one after the other")
        ->required();
    import->add_option("--encoding", args->encoding,
                       "Read the files in this encoding (UTF-8, windows-1251, IBM437, ANSEL, ...)");
    import->add_flag("--again", args->again,
                     "Import a file whose content the tree holds already (adds everyone again)");
    import->callback([args, &result] { result.status = Import(*args);
});

CLI::App* list = app.add_subcommand("list", "List the individuals of a database by name");
list->add_option("DB", args->database, "Database file")->required();
// list binds its DB positional to the same database field as import.
list->callback([args, &result] { result.status = List(args->database); });
} // namespace rw::cli

} // namespace rw::cli
