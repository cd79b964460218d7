// One open database file of the record store, with its table definitions and transactions.
#pragma once

#include "db/Sqlite.h"
#include "db/TableDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rw::db {

class RecordSet;

class Database {
public:
    // Makes a new, empty database file; refuses a path where a file already exists.
    static std::unique_ptr<Database> Create(const std::string& path);
    // Opens an existing database of this program, shared and read-write. A missing file, a
    // file that is not SQLite or an SQLite file of another program is refused by the marks of
    // its header before SQLite opens it, so it and any journal beside it stay untouched.
    static std::unique_ptr<Database> Open(const std::string& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return path_; }
    bool IsOpen() const { return conn_ != nullptr; }
    // Closes the file and every record set opened on it.
    void Close();

    // Defines a table with its fields in order, then each of its indexes.
    void CreateTable(const TableDef& def);
    // Opens a record set on a table; the name matches without regard to letter case.
    std::unique_ptr<RecordSet> OpenRecordSet(const std::string& table);
    // Canonical names of the tables in the file, in the order they were made.
    std::vector<std::string> TableNames();
    // True when the file has a table of that name: a tree of an earlier stored format lacks
    // the tables that came later.
    bool HasTable(std::string_view name);
    // The stored format's version of this file (kOldestSchemaVersion to kSchemaVersion).
    int SchemaVersion();

    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    // Runs statements that return no rows (emptying a working table, for example).
    void Execute(const std::string& sql);

    sqlite3* Handle() const;
    // Grows with every write through this database; record sets use it to know that a
    // running read no longer shows the table as it is.
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    void NoteChange() { ++changeStamp_; }

private:
    friend class RecordSet;
    explicit Database(std::string path);
    void Attach(RecordSet* rs);
    void Detach(RecordSet* rs);
    void StopReads();
    void Configure();

    std::string path_;
    std::unique_ptr<sqlite3, ConnectionCloser> conn_;
    std::vector<RecordSet*> recordSets_;
    std::uint64_t changeStamp_ = 0;
    bool inTransaction_ = false;
};

// The file's marks: an application id and the schema version of this program.
inline constexpr std::int32_t kApplicationId = 0x52574442; // "RWDB"
// The version of the stored format this program writes, and the oldest it opens (and upgrades
// when it first opens the tree for writing). 2: IndiTbl.Occu holds any occupation; ImportLog.
// 3: Settings. 4: PersonMarks.
inline constexpr int kSchemaVersion = 4;
inline constexpr int kOldestSchemaVersion = 1;

// SQL name of an index: SQLite keeps one namespace for tables and indexes, so an index is
// stored under its table's name ("ix.IndiTbl.Name"; "pk." for a primary index).
std::string IndexSqlName(const std::string& table, const IndexDef& index);
// The field a column declared with this type name holds (INT32, INT16, YESNOINT, TEXT(n),
// MEMOTEXT; any other name reads as a text of the default length).
FieldDef DeclaredField(const std::string& name, std::string declared);
// The refusal of a file that is not a tree of this program, with what to do instead.
std::string NotATreeText(const std::string& path);

} // namespace rw::db
