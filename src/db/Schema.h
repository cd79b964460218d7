// The ten tables of a family tree database, in the order they are created.
#pragma once

#include "db/TableDef.h"

#include <vector>

namespace rw::db {

const TableDef& IndiTblDef();
const TableDef& ChildTblDef();
const TableDef& FamTblDef();
const TableDef& NotesTblDef();
const TableDef& RegiTblDef();
const TableDef& OptionsDef();
const TableDef& StatsTblDef();
const TableDef& AhnenTblDef();
const TableDef& IndiXRefDef();
const TableDef& FamXRefDef();

// All ten, in creation order.
std::vector<const TableDef*> AllTables();

} // namespace rw::db
