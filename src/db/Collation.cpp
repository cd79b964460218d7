// ICU collator at secondary strength: "smith" equals "SMITH", "Ärzte" sorts beside "Arzte".
#include "db/Collation.h"

#include "db/Sqlite.h"
#include "db/StoreError.h"

#include <memory>
#include <unicode/ucol.h>

namespace rw::db {

namespace {

// Serves both as SQLite's collation callback, where the collator arrives as the user-data pointer,
// and as CollateText's comparer. The lengths are UTF-8 byte counts, and ICU's three-way result is
// folded to -1, 0 or 1.
int Compare(void* collator, int lenA, const void* a, int lenB, const void* b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(a), lenA,
                         static_cast<const char*>(b), lenB, &status);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// SQLite calls this as the destructor of the collation's user data, so each connection's collator
// is closed when SQLite drops the collation.
void Destroy(void* collator) {
    ucol_close(static_cast<UCollator*>(collator));
}

UCollator* OpenCollator() {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("", &status);
    if (U_FAILURE(status)) {
        throw StoreError(status, "The text collating order could not be loaded");
    }
    // Secondary strength compares base letters and accents but not case, so "smith" equals "SMITH"
    // while "é" still differs from "e".
    ucol_setStrength(collator, UCOL_SECONDARY);
    return collator;
}

} // namespace

int CollateText(std::string_view a, std::string_view b) {
    struct Closer {
        void operator()(UCollator* c) const { ucol_close(c); }
    };
    // Opened on the first call in each thread and closed by Closer when that thread ends.
    thread_local const std::unique_ptr<UCollator, Closer> collator(OpenCollator());
    return Compare(collator.get(), static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()),
                   b.data());
}

void RegisterTextCollation(sqlite3* db) {
    // Each connection gets a collator of its own.
    UCollator* collator = OpenCollator();
    const int rc =
        sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF8, collator, Compare, Destroy);
    if (rc != SQLITE_OK) {
        // SQLite does not call Destroy when registration fails, so the collator is closed here
        // before the error is thrown.
        ucol_close(collator);
        ThrowSqlite(db, rc);
    }
}

} // namespace rw::db
