// The open family tree: the database file and one record set per table, shared by every
// subsystem from OpenTables until Close.
#pragma once

#include "db/Database.h"
#include "db/RecordSet.h"

#include <memory>
#include <string>

namespace rw::db {

// What a tree is opened for: a tree made by an earlier version is upgraded only when it is
// opened for writing, so reading it (the CLI's stats and list) never changes the file.
enum class OpenFor { Writing, Reading };

class TreeDatabase {
public:
    // Opens the database at path and the ten record sets; throws StoreError on a missing
    // file, a file that is not a database of this program, a damaged tree (CheckTreeFile:
    // nothing in the file is changed) or, for writing, a file or folder that cannot be
    // written.
    void OpenTables(const std::string& path, OpenFor purpose = OpenFor::Writing);
    void Close();
    bool IsOpen() const { return database_ != nullptr; }

    Database& Db() { return *database_; }
    std::string DatabasePath;

    std::unique_ptr<RecordSet> FamTbl;
    std::unique_ptr<RecordSet> IndiTbl;
    std::unique_ptr<RecordSet> NotesTbl;
    std::unique_ptr<RecordSet> ChildTbl;
    std::unique_ptr<RecordSet> RegiTbl;
    std::unique_ptr<RecordSet> Options;
    std::unique_ptr<RecordSet> StatsTbl;
    std::unique_ptr<RecordSet> AhnenTbl;
    std::unique_ptr<RecordSet> IndiXRef;
    std::unique_ptr<RecordSet> FamXRef;

    ~TreeDatabase() { Close(); }

private:
    void OpenRecordSets(Database& database);
    std::unique_ptr<Database> database_;
};

} // namespace rw::db
