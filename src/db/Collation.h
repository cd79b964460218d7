// The collating order of text index columns: ICU root locale, letter case ignored.
#pragma once

#include <sqlite3.h>

namespace rw::db {

// Name of the collation that every text column of the store is declared with.
inline constexpr const char* kTextCollation = "RWTEXT";

// Registers kTextCollation on a connection; every connection needs it before use.
void RegisterTextCollation(sqlite3* db);

} // namespace rw::db
