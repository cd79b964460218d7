// The tables of a family tree database the store defines, in the order they are created. The
// Options table between RegiTbl and StatsTbl is defined by the stored options.
#pragma once

#include "db/TableDef.h"

#include <vector>

namespace rw::db {

const TableDef& IndiTblDef();
const TableDef& ChildTblDef();
const TableDef& FamTblDef();
const TableDef& NotesTblDef();
const TableDef& RegiTblDef();
const TableDef& StatsTblDef();
const TableDef& AhnenTblDef();
const TableDef& IndiXRefDef();
const TableDef& FamXRefDef();
// Every import of the tree: the file, its size and a hash of its content, when, what it added.
const TableDef& ImportLogDef();
// Values the tree keeps by name beside the Options row (TreeSettings).
const TableDef& SettingsDef();
// What the file and the user said about a person being living or deceased.
const TableDef& PersonMarksDef();

// All ten, in creation order.
std::vector<const TableDef*> StoreTables();

} // namespace rw::db
