// The import command's steps: the import, which brings the statistics record up to date.
#include "gedcom/ImportGedcom.h"

#include "db/TreeDatabase.h"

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

ImportResult ImportGedcom(db::TreeDatabase& tree, const std::string& gedcomPath, Interaction ui,
                          ImportSettings settings) {
    GedcomImport engine(tree, ui, settings);
    ImportResult result;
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
