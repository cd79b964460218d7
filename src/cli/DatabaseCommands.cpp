// rootweave-cli's database commands: new and stats.
#include "base/Interaction.h"
#include "cli/CliInteraction.h"
#include "cli/Commands.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "options/CreateTree.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace rw::cli {

namespace {

// The parsed arguments of both new and stats: each binds its DB positional to the same database
// field, and only the subcommand that runs reads it.
struct Paths {
    std::string database;
    bool force = false;
};

// Refuses an existing file unless --force is given; with --force the file is deleted first, so
// CreateTree always starts on a missing path. A failed creation removes whatever file it left and
// returns kExitFailed.
int NewDatabase(const Paths& p) {
    StderrPrompter prompter;
    std::error_code ec;
    // The error_code overload does not throw; when the path cannot be checked it returns false,
    // and the creation below then meets and reports the problem.
    if (std::filesystem::exists(p.database, ec)) {
        if (!p.force) {
            prompter.Message(MessageIcon::Exclamation, "Create Database",
                             p.database + " Already Exists (use --force to overwrite it)");
            return kExitFailed;
        }
        if (!std::filesystem::remove(p.database, ec)) {
            prompter.Message(MessageIcon::Critical, "Create Database",
                             "Cannot delete " + p.database + ": " + ec.message());
            return kExitFailed;
        }
    }
    StderrProgress progress;
    NullPump pump;
    const db::CreateOutcome outcome = rw::CreateTree(p.database, {prompter, progress, pump});
    if (outcome != db::CreateOutcome::Created) {
        // The error was shown; a half-made file is no tree, so it goes (no file was there
        // before: one there was refused or removed above).
        std::filesystem::remove(p.database, ec);
        return kExitFailed;
    }
    std::cout << "DataBase " << p.database << " has been created" << std::endl;
    return kExitDone;
}

// Opens the tree for reading only, so stats never upgrades the stored format, then prints the
// first row of the statistics table. A store failure while reading is shown under its own title.
int Stats(const Paths& p) {
    StderrPrompter prompter;
    db::TreeDatabase tree;
    if (!OpenTree(tree, p.database, prompter, db::OpenFor::Reading)) {
        return kExitFailed;
    }
    try {
        db::RecordSet& stats = *tree.StatsTbl;
        stats.MoveFirst();
        std::cout << "Database: " << stats.Text("DbName") << "\n"
                  << "Individuals: " << stats.Number("IndiCnt") << "\n"
                  << "Families: " << stats.Number("MarrCnt") << std::endl;
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, "Database Statistics", e.Description());
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

const char* Version() {
    return VersionText.data();
}

void AddDatabaseCommands(CLI::App& app, CommandResult& result) {
    // Shared so that the CLI11 bindings and both callbacks refer to one storage that lives as long
    // as the callbacks holding the pointer, past the end of this function.
    auto paths = std::make_shared<Paths>();

    CLI::App* create = app.add_subcommand("new", "Create a new family tree database");
    create->add_option("DB", paths->database, "Database file to create (.rwdb)")->required();
    create->add_flag("--force", paths->force, "Overwrite an existing file");
    // result is captured by reference, so the CommandResult must outlive the parse that runs this
    // callback.
    create->callback([paths, &result] { result.status = NewDatabase(*paths); });

    CLI::App* stats = app.add_subcommand("stats", "Show the statistics of a database");
    stats->add_option("DB", paths->database, "Database file")->required();
    stats->callback([paths, &result] { result.status = Stats(*paths); });
}

} // namespace rw::cli
