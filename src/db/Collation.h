// The collating order of text index columns: ICU root locale, letter case ignored.
#pragma once

#include <sqlite3.h>
#include <string_view>

namespace rw::db {

// Name of the collation that every text column of the store is declared with.
inline constexpr const char* kTextCollation = "RWTEXT";

// Registers kTextCollation on a connection; every connection needs it before use.
void RegisterTextCollation(sqlite3* db);
// Compares two texts in the collating order of the text columns: below 0, 0 or above 0.
int CollateText(std::string_view a, std::string_view b);

} // namespace rw::db
