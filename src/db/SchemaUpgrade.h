// Bringing a tree made by an earlier version of the program up to the stored format of this
// one, in place.
#pragma once

namespace rw::db {

class Database;

// Upgrades the file, in one transaction, from its version to kSchemaVersion; a file already
// there is left alone. Every row is kept. Throws StoreError, the file then as it was.
void UpgradeSchema(Database& database);

} // namespace rw::db
