// Database files of the record store over SQLite: creation, opening, table definitions.
#include "db/Database.h"

#include "db/Collation.h"
#include "db/RecordSet.h"
#include "db/StoreError.h"
#include "text/NoCase.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace rw::db {

namespace {

// These type names are what DeclaredField reads back, and they are the only way a field's type
// survives in the file, so the two must change together. A Text field of size 0 or less is
// declared with kDefaultTextLength.
std::string DeclaredType(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Long:
        return "INT32";
    case FieldType::Integer:
        return "INT16";
    case FieldType::YesNo:
        return "YESNOINT";
    case FieldType::Memo:
        // Memo and text columns carry the collation, so comparisons and indexes on them use the
        // ICU order with case ignored.
        return std::string("MEMOTEXT COLLATE ") + kTextCollation;
    case FieldType::Text:
        break;
    }
    const int size = f.size > 0 ? f.size : kDefaultTextLength;
    return "TEXT(" + std::to_string(size) + ") COLLATE " + kTextCollation;
}

// Gives 0 when the statement returns no row.
int QueryInt(sqlite3* db, const char* sql) {
    Statement st(db, sql);
    return st.Step() ? static_cast<int>(st.ColumnInt(0)) : 0;
}

// SQLite stores its header integers big-endian: the bytes 01 02 03 04 give 0x01020304.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Reads the marks of the file's header with plain file reads, before SQLite sees the file:
// SQLite would roll back a hot journal or fold a -wal file into the main file on its first
// read, so a file of another program must be refused before that, untouched.
void CheckHeader(const std::string& path) {
    // O_CLOEXEC keeps the descriptor out of any child process started while the file is open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // Permission errors get their own number. Any other failure to open, a missing file
        // included, is reported as not found, with the system's reason.
        if (err == EACCES || err == EPERM) {
            throw StoreError(kErrNoPermission,
                             "Permission denied: the tree file '" + path + "' cannot be read.");
        }
        throw StoreError(kErrFileNotFound,
                         "The file '" + path + "' cannot be opened (" + std::strerror(err) + ").");
    }
    std::array<unsigned char, 100> header{};
    std::size_t got = 0;
    // Reads until 100 bytes have arrived or the file ends, retrying after EINTR. A file shorter
    // than the header leaves got below 100 and is refused below.
    while (got < header.size()) {
        const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // The 16-byte magic includes its terminating zero, so the string_view is given its length
    // explicitly.
    constexpr std::string_view magic{"SQLite format 3\0", 16};
    if (got < header.size() || std::memcmp(header.data(), magic.data(), magic.size()) != 0 ||
        static_cast<std::int32_t>(BigEndian32(header.data() + 68)) != kApplicationId) {
        throw StoreError(kErrNotADatabase, NotATreeText(path));
    }
    const auto version = static_cast<std::int32_t>(BigEndian32(header.data() + 60));
    // A newer format gets a message naming the range this program opens; one older than
    // kOldestSchemaVersion gets the plain refusal.
    if (version > kSchemaVersion) {
        throw StoreError(kErrNotADatabase,
                         "'" + path + "' was made by a newer version of Rootweave (stored format " +
                             std::to_string(version) + "); this version opens formats " +
                             std::to_string(kOldestSchemaVersion) + " to " +
                             std::to_string(kSchemaVersion) + ".");
    }
    if (version < kOldestSchemaVersion) {
        throw StoreError(kErrNotADatabase, NotATreeText(path));
    }
}

} // namespace

// The declared type is upper-cased so matching ignores case. "text(40)" gives Text of size 40,
// because atoi stops at ")"; "TEXT(0)" or "TEXT(x)" falls back to kDefaultTextLength.
FieldDef DeclaredField(const std::string& name, std::string declared) {
    std::transform(declared.begin(), declared.end(), declared.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    FieldDef f{name, FieldType::Text, 0};
    if (declared.starts_with("INT32")) {
        f.type = FieldType::Long;
    } else if (declared.starts_with("INT16")) {
        f.type = FieldType::Integer;
    } else if (declared.starts_with("YESNO")) {
        f.type = FieldType::YesNo;
    } else if (declared.starts_with("MEMO")) {
        f.type = FieldType::Memo;
    } else if (declared.starts_with("TEXT(")) {
        f.size = std::atoi(declared.c_str() + 5);
        if (f.size <= 0) {
            f.size = kDefaultTextLength;
        }
    } else {
        f.size = kDefaultTextLength;
    }
    return f;
}

std::string NotATreeText(const std::string& path) {
    return "'" + path + "' is not a Rootweave tree." + std::string(LineBreak) +
           "If this is a GEDCOM file, create a tree with New and import it.";
}

// Example: table IndiTbl with index Name gives "ix.IndiTbl.Name", or "pk.IndiTbl.Name" when the
// index is primary.
std::string IndexSqlName(const std::string& table, const IndexDef& index) {
    return (index.primary ? "pk." : "ix.") + table + "." + index.name;
}

Database::Database(std::string path) : path_(std::move(path)) {}

Database::~Database() {
    Close();
}

// Runs on every connection before any statement touches a text column or its index, since those
// are declared with the collation.
void Database::Configure() {
    RegisterTextCollation(conn_.get());
    // Extended result codes let errors carry the detailed SQLite code rather than only the primary
    // one.
    sqlite3_extended_result_codes(conn_.get(), 1);
    // Another program holding the file for a moment (a backup, a second window) is waited
    // for, not reported as a failure at once.
    sqlite3_busy_timeout(conn_.get(), kBusyTimeoutMs);
    // A page cache of 96 MB keeps seeks on big trees mostly off the disk while a whole import
    // of a million people, in one transaction, stays well under 200 MB.
    Exec(conn_.get(), "PRAGMA cache_size=-98304; PRAGMA temp_store=MEMORY; "
                      "PRAGMA mmap_size=0;");
}

// The existence check comes first because SQLITE_OPEN_CREATE would otherwise open an existing
// file. An error from exists is held in ec and reads as absent.
std::unique_ptr<Database> Database::Create(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        throw StoreError(kErrDatabaseExists, "Database '" + path + "' already exists.");
    }
    std::unique_ptr<Database> db(new Database(path));
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is owned before rc is checked, so a handle that SQLite returns with a failure is
    // still closed. The system errno, when set, gives a more specific reason than the SQLite code.
    db->conn_.reset(raw);
    if (rc != SQLITE_OK) {
        const int err = raw != nullptr ? sqlite3_system_errno(raw) : 0;
        throw StoreError(rc, "The file '" + path + "' cannot be created (" +
                                 (err != 0 ? std::strerror(err) : sqlite3_errstr(rc)) + ").");
    }
    // The application id and user version written here are the marks that CheckHeader and Open
    // check later.
    db->Configure();
    Exec(raw, "PRAGMA application_id=" + std::to_string(kApplicationId) +
                  "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";");
    return db;
}

std::unique_ptr<Database> Database::Open(const std::string& path) {
    std::error_code ec;
    // An error while reading the status is held in ec and reads as a missing file.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        throw StoreError(kErrFileNotFound,
                         "Database does not exist: could not find file '" + path + "'.");
    }
    // Directories and other non-regular files are refused before their header is read.
    if (!std::filesystem::is_regular_file(status)) {
        throw StoreError(kErrNotADatabase, NotATreeText(path));
    }
    CheckHeader(path);
    std::unique_ptr<Database> db(new Database(path));
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before rc is checked, so a failed open still closes its handle.
    db->conn_.reset(raw);
    if (rc != SQLITE_OK) {
        ThrowSqlite(raw, rc);
    }
    const std::string notOurs = NotATreeText(path);
    try {
        db->Configure();
        // The header said so; SQLite's own reading of it (after a journal of ours was rolled
        // back) must say so too.
        const int version = QueryInt(raw, "PRAGMA user_version");
        if (QueryInt(raw, "PRAGMA application_id") != kApplicationId ||
            version < kOldestSchemaVersion || version > kSchemaVersion) {
            throw StoreError(kErrNotADatabase, notOurs);
        }
    } catch (const StoreError& e) {
        // Any kErrNotADatabase raised while configuring or checking is replaced by the one refusal
        // text; other errors pass through unchanged.
        if (e.Number() == kErrNotADatabase) {
            throw StoreError(kErrNotADatabase, notOurs);
        }
        throw;
    }
    return db;
}

void Database::Close() {
    // Record sets are detached before the connection goes away. An open transaction is rolled
    // back, discarding its changes, and the rollback's result is ignored.
    for (RecordSet* rs : recordSets_) {
        rs->Detach();
    }
    recordSets_.clear();
    if (conn_ && inTransaction_) {
        sqlite3_exec(conn_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    inTransaction_ = false;
    conn_.reset();
}

// After Close, every use of the connection raises kErrClosed rather than passing a null handle to
// SQLite.
sqlite3* Database::Handle() const {
    if (!conn_) {
        throw StoreError(kErrClosed, "The database is closed.");
    }
    return conn_.get();
}

// Example: fields Id INT32 and Name TEXT(40) with an index Name give CREATE TABLE followed by
// CREATE INDEX "ix.<table>.Name". A primary index is always made UNIQUE.
void Database::CreateTable(const TableDef& def) {
    std::string sql = "CREATE TABLE " + QuoteName(def.name) + " (";
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        sql += (i ? ", " : "") + QuoteName(def.fields[i].name) + " " + DeclaredType(def.fields[i]);
    }
    sql += ")";
    Execute(sql);
    for (const IndexDef& index : def.indexes) {
        std::string cols;
        for (const std::string& f : index.fields) {
            cols += (cols.empty() ? "" : ", ") + QuoteName(f);
        }
        Execute(std::string("CREATE ") + (index.unique || index.primary ? "UNIQUE " : "") +
                "INDEX " + QuoteName(IndexSqlName(def.name, index)) + " ON " + QuoteName(def.name) +
                " (" + cols + ")");
    }
}

int Database::SchemaVersion() {
    return QueryInt(Handle(), "PRAGMA user_version");
}

// Unlike OpenRecordSet, the name here matches exactly, letter case included.
bool Database::HasTable(std::string_view name) {
    Statement st(Handle(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    st.Bind(1, Value(name));
    return st.Step();
}

std::vector<std::string> Database::TableNames() {
    // Ordering by rowid gives the tables in the order they were created.
    Statement st(Handle(), "SELECT name FROM sqlite_schema WHERE type='table' ORDER BY rowid");
    std::vector<std::string> names;
    while (st.Step()) {
        names.push_back(st.Column(0).AsText());
    }
    return names;
}

// Finds the table's stored name, then reads its columns in declared order and its own indexes. The
// record set is registered so that Close and StopReads reach it, then placed on the first row.
std::unique_ptr<RecordSet> Database::OpenRecordSet(const std::string& table) {
    sqlite3* db = Handle();
    Statement find(db, "SELECT name FROM sqlite_schema WHERE type='table' AND name=?1 "
                       "COLLATE NOCASE");
    find.Bind(1, Value(table));
    if (!find.Step()) {
        throw StoreError(kErrItemNotFound, "Table '" + table + "' is not in this database.");
    }
    const std::string name = find.Column(0).AsText();

    std::vector<FieldDef> fields;
    Statement info(db, "SELECT name, type FROM pragma_table_info(?1)");
    info.Bind(1, Value(name));
    while (info.Step()) {
        fields.push_back(DeclaredField(info.Column(0).AsText(), info.Column(1).AsText()));
    }

    std::vector<IndexDef> indexes;
    std::vector<std::vector<int>> columns;
    // Only indexes named with the ix. or pk. prefix for this table are taken, so indexes that
    // SQLite makes on its own are skipped.
    Statement list(db, "SELECT name, \"unique\" FROM pragma_index_list(?1) ORDER BY name");
    list.Bind(1, Value(name));
    const std::string ix = "ix." + name + ".";
    const std::string pk = "pk." + name + ".";
    while (list.Step()) {
        const std::string sqlName = list.Column(0).AsText();
        const bool primary = sqlName.starts_with(pk);
        if (!primary && !sqlName.starts_with(ix)) {
            continue;
        }
        // substr(ix.size()) also works for primary indexes because both prefixes have the same
        // length: "pk.IndiTbl.Id" gives "Id".
        IndexDef def{sqlName.substr(ix.size()), {}, primary, list.ColumnInt(1) != 0};
        std::vector<int> cols;
        Statement cinfo(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
        cinfo.Bind(1, Value(sqlName));
        while (cinfo.Step()) {
            const Value column = cinfo.Column(0);
            const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldDef& f) {
                // Column names match ignoring case. An expression key has a null name and matches
                // no field.
                return column.IsText() && text::EqualNoCase(f.name, *column.TextPtr());
            });
            if (it == fields.end()) {
                // An index on an expression names no column; every key must be a field.
                ThrowDamaged("index " + def.name + " of " + name +
                             " names a column that does not exist" +
                             (column.IsNull() ? " (an expression)" : ""));
            }
            def.fields.push_back(it->name);
            // cols holds positions in fields: a key on the third field stores 2.
            cols.push_back(static_cast<int>(it - fields.begin()));
        }
        indexes.push_back(std::move(def));
        columns.push_back(std::move(cols));
    }
    std::unique_ptr<RecordSet> rs(
        new RecordSet(this, name, std::move(fields), std::move(indexes), std::move(columns)));
    Attach(rs.get());
    rs->MoveFirst();
    return rs;
}

void Database::Attach(RecordSet* rs) {
    recordSets_.push_back(rs);
}

void Database::Detach(RecordSet* rs) {
    // Removes every entry for this record set.
    std::erase(recordSets_, rs);
}

// Called before each write, commit and rollback, so every attached record set stops its running
// read before the change.
void Database::StopReads() {
    for (RecordSet* rs : recordSets_) {
        rs->StopRead();
    }
}

void Database::BeginTrans() {
    // A plain BEGIN is deferred: SQLite takes its locks at the first read or write. The flag is
    // set only once BEGIN has succeeded.
    Execute("BEGIN");
    inTransaction_ = true;
}

void Database::CommitTrans() {
    StopReads();
    // Autocommit on means no transaction is active on the connection.
    if (inTransaction_ && sqlite3_get_autocommit(Handle()) != 0) {
        // SQLite ended the transaction itself after a failed write (a full disk, an input or
        // output error): nothing of it was kept, and the failure must say so, not "no
        // transaction is active".
        inTransaction_ = false;
        throw StoreError(SQLITE_ABORT_ROLLBACK,
                         "The changes were not saved: a write to the tree file "
                         "failed and was undone.");
    }
    // If COMMIT throws, inTransaction_ stays true, so a later Rollback or Close can still end the
    // transaction.
    Execute("COMMIT");
    inTransaction_ = false;
}

void Database::Rollback() {
    StopReads();
    // The flag is cleared first, so it is false even when the ROLLBACK below throws.
    inTransaction_ = false;
    // After a failed write SQLite may have rolled the transaction back already; a second
    // rollback would only hide the first failure behind "no transaction is active".
    if (sqlite3_get_autocommit(Handle()) == 0) {
        Execute("ROLLBACK");
    }
}

// Every statement run here counts as a change, whether or not it writes, and stops the running
// reads first.
void Database::Execute(const std::string& sql) {
    StopReads();
    NoteChange();
    Exec(Handle(), sql);
}

} // namespace rw::db
