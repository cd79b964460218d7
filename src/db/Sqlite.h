// Move-only owners of SQLite handles, so no path closes a handle by hand.
#pragma once

#include "db/Value.h"

#include <cstdint>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <utility>

namespace rw::db {

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(Statement&& o) noexcept : stmt_(std::exchange(o.stmt_, nullptr)) {}
    Statement& operator=(Statement&& o) noexcept {
        std::swap(stmt_, o.stmt_);
        return *this;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return stmt_; }
    // Resets the statement and clears its bindings, ready for a new use.
    void Restart();
    void Bind(int index, const Value& v);
    // One step: true while a row is ready; throws on an error.
    bool Step();
    Value Column(int index) const;
    std::int64_t ColumnInt(int index) const { return sqlite3_column_int64(stmt_, index); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// A table, column or index name as an SQL identifier: in double quotes, a quote inside doubled.
std::string QuoteName(std::string_view name);

// Throws the store error for the last failure of db.
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc);
void Exec(sqlite3* db, const std::string& sql);

} // namespace rw::db
