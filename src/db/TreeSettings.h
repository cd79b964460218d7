// Values a tree keeps by name beside its Options row: what the last run chose, and options
// that came after the Options row's fixed fields. A tree of an earlier stored format, opened
// for reading, has no such table: every value then reads as absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rw::db {

class Database;

std::optional<std::string> ReadSetting(Database& database, std::string_view name);
// Writes a value, replacing the one of that name; inside the caller's transaction if one is
// open. Throws StoreError when it cannot be written.
void WriteSetting(Database& database, std::string_view name, std::string_view value);

} // namespace rw::db
