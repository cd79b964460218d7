// Opening and closing the shared record sets of the open family tree.
#include "db/TreeDatabase.h"

#include "db/SchemaUpgrade.h"
#include "db/StoreError.h"
#include "db/TreeCheck.h"

#include <filesystem>
#include <unistd.h>

namespace rw::db {

namespace {

// A tree opened for writing must be writable, and so must its folder, where SQLite keeps the
// journal of each change: said at open, before any engine starts a change it cannot finish.
void CheckWritable(Database& database, const std::string& path) {
    if (sqlite3_db_readonly(database.Handle(), "main") == 1) {
        throw StoreError(kErrNoPermission,
                         "Permission denied: the tree file '" + path + "' is read-only.");
    }
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StoreError(kErrNoPermission, "Permission denied: the folder '" + folder.string() +
                                               "' of the tree file cannot be written.");
    }
}

} // namespace

void TreeDatabase::OpenTables(const std::string& path, OpenFor purpose) {
    Close();
    DatabasePath = path;
    auto database = Database::Open(path);
    try {
        CheckTreeFile(*database);
        if (purpose == OpenFor::Writing) {
            CheckWritable(*database, path);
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
