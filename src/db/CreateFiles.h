// Creation of a new family tree database, step by step, with progress and cancel.
#pragma once

#include "base/Interaction.h"
#include "db/TableDef.h"

#include <functional>
#include <string>

namespace rw::db {

enum class CreateOutcome { Created, Cancelled, Failed };

class RecordSet;

// A table whose fields and first row are defined above the store: the stored options.
struct SeededTable {
    const TableDef& def;
    std::function<void(RecordSet&)> addFirstRow;
};

// Runs the creation steps in order ("Main Database", "IndiTbl", ... "ImportLog", "Settings"; the
// step "OptionTbl" makes the options table as given), setting the progress value as each begins and
// letting events run after each; a Cancel seen between two steps skips the rest and deletes the
// partly made file. A failure shows "Error N has occurred" / "While Creating <step>" / path / the
// cause (title "Contact Support") and returns Failed.
CreateOutcome CreateFiles(const std::string& databasePath, const SeededTable& options,
                          Interaction ui);

} // namespace rw::db
