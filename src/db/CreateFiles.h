// Creation of a new family tree database, step by step, with progress and cancel.
#pragma once

#include "app/Interaction.h"

#include <string>

namespace rw::db {

enum class CreateOutcome { Created, Cancelled, Failed };

// Runs the creation steps in order ("Main Database", "IndiTbl", ... "XrefTbl"), setting the
// progress value as each begins and letting events run after each; a Cancel seen between two
// steps skips the rest and deletes the partly made file. A failure shows "Error N has
// occurred" / "While Creating <step>" / path (title "Contact Support") and returns Failed.
CreateOutcome CreateFiles(const std::string& databasePath, Interaction ui);

} // namespace rw::db
