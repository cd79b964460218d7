// The upgrades of the stored format, one per version.
#include "db/SchemaUpgrade.h"

#include "db/Database.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

#include <string>

namespace rw::db {

namespace {

// Gives a table the fields and indexes of its current definition, keeping every row and its
// rowid (the order of equal keys): the old table is renamed, the new one made and filled.
void RebuildTable(Database& database, const TableDef& def) {
    for (const IndexDef& index : def.indexes) {
        database.Execute("DROP INDEX IF EXISTS " + QuoteName(IndexSqlName(def.name, index)));
    }
    const std::string old = def.name + ".old";
    database.Execute("ALTER TABLE " + QuoteName(def.name) + " RENAME TO " + QuoteName(old));
    database.CreateTable(def);
    std::string columns = "rowid";
    for (const FieldDef& field : def.fields) {
        columns += ", " + QuoteName(field.name);
    }
    database.Execute("INSERT INTO " + QuoteName(def.name) + " (" + columns + ") SELECT " + columns +
                     " FROM " + QuoteName(old));
    database.Execute("DROP TABLE " + QuoteName(old));
}

// Version 2: an occupation of any length (IndiTbl.Occu was 91 characters), and the log of
// imports.
void ToVersion2(Database& database) {
    RebuildTable(database, IndiTblDef());
    database.CreateTable(ImportLogDef());
}

// Version 3: the settings a tree keeps by name.
void ToVersion3(Database& database) {
    database.CreateTable(SettingsDef());
}

// Version 4: the marks that decide who is published as living.
void ToVersion4(Database& database) {
    database.CreateTable(PersonMarksDef());
}

} // namespace

void UpgradeSchema(Database& database) {
    int version = database.SchemaVersion();
    if (version >= kSchemaVersion) {
        return;
    }
    database.BeginTrans();
    try {
        if (version == 1) {
            ToVersion2(database);
            version = 2;
        }
        if (version == 2) {
            ToVersion3(database);
            version = 3;
        }
        if (version == 3) {
            ToVersion4(database);
            version = 4;
        }
        database.Execute("PRAGMA user_version=" + std::to_string(version));
        database.CommitTrans();
    } catch (...) {
        database.Rollback();
        throw;
    }
}

} // namespace rw::db
