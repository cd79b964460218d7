// The check of a tree file's tables, indexes and values against the store's definitions, made
// when a tree is opened, before any engine reads it.
#pragma once

namespace rw::db {

class Database;

// Throws the store error kErrDamaged naming the first thing in the file that is not as this
// program makes it: a missing table, column or index; a column of another kind; an index on
// other columns, on an expression, covering only some records or without the uniqueness it
// must have; an empty Options or StatsTbl table; a value its number column cannot hold; a
// record without its record number; a record number used twice. Reads only.
void CheckTreeFile(Database& database);

} // namespace rw::db
