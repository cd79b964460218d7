// A new family tree database.
#include "options/CreateTree.h"

#include "options/OptionsRecord.h"
#include "options/StoredOptions.h"

namespace rw {

db::CreateOutcome CreateTree(const std::string& databasePath, Interaction ui) {
    return db::CreateFiles(databasePath, {OptionsDef(), WriteDefaultOptions}, ui);
}

} // namespace rw
