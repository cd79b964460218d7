// Thin wrappers over the SQLite C interface, turning failures into store errors.
#include "db/Sqlite.h"

#include "db/StoreError.h"

#include <cerrno>
#include <cstdint>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace rw::db {

namespace {

// Whether a failed write of the tree found no room: the operating system said so, or the disk
// holding the tree is all but full, or the file has reached the size limit of this process.
// SQLite keeps the system's reason only until the next system call, so the room is looked at.
bool NoRoomLeft(sqlite3* db, int sysErr) {
    if (sysErr == ENOSPC || sysErr == EFBIG || sysErr == EDQUOT) {
        return true;
    }
    const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    if (file == nullptr || *file == '\0') {
        return false;
    }
    struct stat st {};
    if (::stat(file, &st) != 0) {
        return false;
    }
    constexpr std::uint64_t kSlack = 1U << 20; // more than one transaction's growth step
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<std::uint64_t>(st.st_size) + kSlack >= limit.rlim_cur) {
        return true;
    }
    struct statvfs fs {};
    return ::statvfs(file, &fs) == 0 &&
           static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize < kSlack;
}

} // namespace

[[noreturn]] void ThrowSqlite(sqlite3* db, int rc) {
    const int base = rc & 0xff;
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The operating system's reason behind an input or output failure, where SQLite kept it.
    const int sysErr = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (base == SQLITE_CONSTRAINT) {
        throw StoreError(kErrDuplicateKey,
                         "The changes were not successful because they would create duplicate "
                         "values in the index, primary key, or relationship (" +
                             message + ")");
    }
    if (base == SQLITE_NOTADB) {
        throw StoreError(kErrNotADatabase, "Unrecognized database format (" + message + ")");
    }
    if (base == SQLITE_CORRUPT) {
        throw StoreError(kErrDamaged, "The tree file is damaged (" + message + ").");
    }
    if (base == SQLITE_BUSY || base == SQLITE_LOCKED) {
        // Still locked after the busy timeout: say what the person can do something about.
        throw StoreError(rc, "The tree is in use by another program (" + message + ")");
    }
    const bool ioFailure = base == SQLITE_IOERR || base == SQLITE_CANTOPEN;
    if (base == SQLITE_FULL || (ioFailure && NoRoomLeft(db, sysErr))) {
        throw StoreError(rc,
                         "The disk is full: the tree file could not be written (" + message + ")");
    }
    if (base == SQLITE_READONLY || base == SQLITE_PERM || base == SQLITE_AUTH ||
        (ioFailure && (sysErr == EACCES || sysErr == EPERM || sysErr == EROFS))) {
        throw StoreError(rc, "Permission denied: the tree file or its folder cannot be "
                             "written (" +
                                 message + ")");
    }
    throw StoreError(rc, message);
}

Statement::Statement(sqlite3* db, std::string_view sql) {
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        ThrowSqlite(db, rc);
    }
}

std::string QuoteName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

void Statement::Restart() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void Statement::Bind(int index, const Value& v) {
    int rc = SQLITE_OK;
    if (v.IsNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (v.IsNumber()) {
        rc = sqlite3_bind_int64(stmt_, index, v.AsNumber());
    } else {
        const std::string* s = v.TextPtr();
        rc = sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()),
                               SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
        ThrowSqlite(sqlite3_db_handle(stmt_), rc);
    }
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3* db = sqlite3_db_handle(stmt_);
    sqlite3_reset(stmt_);
    ThrowSqlite(db, rc);
}

Value Statement::Column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index)));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        const int n = sqlite3_column_bytes(stmt_, index);
        return Value(std::string(text, static_cast<std::size_t>(n)));
    }
    }
}

void Exec(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
        ThrowSqlite(db, rc);
    }
}

} // namespace rw::db
