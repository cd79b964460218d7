// Opening and closing the shared record sets of the open family tree.
#include "db/TreeDatabase.h"

#include "db/SchemaUpgrade.h"

namespace rw::db {

void TreeDatabase::OpenTables(const std::string& path, OpenFor purpose) {
    Close();
    DatabasePath = path;
    auto database = Database::Open(path);
    try {
        if (purpose == OpenFor::Writing) {
            UpgradeSchema(*database);
        }
        OpenRecordSets(*database);
    } catch (...) {
        Close();
        throw;
    }
    database_ = std::move(database);
}

void TreeDatabase::OpenRecordSets(Database& database) {
    FamTbl = database.OpenRecordSet("FamTbl");
    IndiTbl = database.OpenRecordSet("IndiTbl");
    NotesTbl = database.OpenRecordSet("NotesTbl");
    ChildTbl = database.OpenRecordSet("ChildTbl");
    RegiTbl = database.OpenRecordSet("RegiTbl");
    Options = database.OpenRecordSet("Options");
    StatsTbl = database.OpenRecordSet("StatsTbl");
    AhnenTbl = database.OpenRecordSet("AhnenTbl");
    IndiXRef = database.OpenRecordSet("IndiXRef");
    FamXRef = database.OpenRecordSet("FamXref");
}

void TreeDatabase::Close() {
    for (auto* rs : {&FamTbl, &IndiTbl, &NotesTbl, &ChildTbl, &RegiTbl, &Options, &StatsTbl,
                     &AhnenTbl, &IndiXRef, &FamXRef}) {
        rs->reset();
    }
    database_.reset();
}

} // namespace rw::db
