// The import command's steps: the import, which brings the statistics record up to date.
#include "gedcom/ImportGedcom.h"

#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportLog.h"

#include <filesystem>

namespace rw::gedcom {

void UpdateStatistics(db::TreeDatabase& tree) {
    const std::int64_t individuals = tree.IndiTbl->RecordCount();
    const std::int64_t families = tree.FamTbl->RecordCount();
    db::RecordSet& stats = *tree.StatsTbl;
    stats.MoveFirst();
    stats.Edit();
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(tree.DatabasePath, ec);
    stats.SetField("DbName", ec ? tree.DatabasePath : full.string());
    stats.SetField("IndiCnt", individuals);
    stats.SetField("MarrCnt", families);
    stats.Update();
}

namespace {

// True when the file may be imported: its content is not in the tree yet, or the person says
// to import it again.
bool NewOrWanted(db::TreeDatabase& tree, const std::string& gedcomPath, const FileIdentity& file,
                 Interaction ui, const ImportSettings& settings) {
    if (settings.importAgain) {
        return true;
    }
    std::optional<std::string> date;
    try {
        date = ImportedOn(tree, file);
    } catch (const db::StoreError&) {
        return true; // a log that cannot be read holds no earlier import to warn of
    }
    return !date || ui.prompter.AskYesNo("Import GEDCOM",
                                         gedcomPath + " was imported into this tree on " + *date +
                                             ". Importing it again adds every person a second "
                                             "time. Import anyway?");
}

} // namespace

ImportResult ImportGedcom(db::TreeDatabase& tree, const std::string& gedcomPath, Interaction ui,
                          ImportSettings settings) {
    ImportResult result;
    const std::optional<FileIdentity> file = IdentifyFile(gedcomPath);
    if (file) {
        if (!NewOrWanted(tree, gedcomPath, *file, ui, settings)) {
            result.outcome = ImportOutcome::Cancelled;
            return result;
        }
        settings.beforeCommit = [&tree, &file](const ImportReport& report) {
            LogImport(tree, *file, report);
        };
    }
    GedcomImport engine(tree, ui, settings);
    result.outcome = engine.ReadGed(gedcomPath);
    if (result.outcome != ImportOutcome::Completed) {
        return result;
    }
    result.individualsAdded = engine.State().RIN - engine.StartRIN();
    result.familiesAdded = engine.State().MRIN - engine.StartMRIN();
    result.statisticsSaved = true; // with the rows, in the import's one transaction
    result.report = engine.Report();
    return result;
}

} // namespace rw::gedcom
