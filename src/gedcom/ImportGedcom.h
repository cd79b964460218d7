// The import command without its windows: one GEDCOM file read into the open tree with the
// statistics record brought up to date.
#pragma once

#include "gedcom/GedcomImport.h"

#include <cstdint>
#include <string>

namespace rw::gedcom {

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::Failed;
    // The statistics record was written (only ever with a completed import).
    bool statisticsSaved = false;
    std::int32_t individualsAdded = 0;
    std::int32_t familiesAdded = 0;
    // What a completed import did, for the person who ran it.
    ImportReport report;
};

// Runs ReadGed on the file, which writes the statistics record (database path, individuals and
// families in the whole tree) and the import's entry in the log in the import's own
// transaction. A file whose content the log holds already is imported only when the person
// answers Yes to the question (or settings say importAgain); otherwise the outcome is
// Cancelled and nothing changes.
ImportResult ImportGedcom(db::TreeDatabase& tree, const std::string& gedcomPath, Interaction ui,
                          ImportSettings settings = {});

// Writes the single statistics record: DbName, IndiCnt and MarrCnt. Throws db::StoreError.
void UpdateStatistics(db::TreeDatabase& tree);

} // namespace rw::gedcom
