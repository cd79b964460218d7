// A new family tree database: the store's creation steps with the Options row of a new tree.
#pragma once

#include "db/CreateFiles.h"

namespace rw {

// CreateFiles with the Options table of the stored options and its row of defaults.
db::CreateOutcome CreateTree(const std::string& databasePath, Interaction ui);

} // namespace rw
