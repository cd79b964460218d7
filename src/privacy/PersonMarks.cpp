// The user's marks on people, kept in PersonMarks.
#include "privacy/PersonMarks.h"

#include "db/Database.h"
#include "db/Sqlite.h"
#include "db/Value.h"

namespace rw::privacy {

namespace {

// Reads and writes the user's mark on one person in the PersonMarks table. MarkKeyword and
// MarkFromKeyword map marks to the stored words, with the empty word for None. MarkOf reads a
// stored word back. SetMark first checks the RIN in IndiTbl, then upserts the mark and deletes a
// row left with no mark, death flag or RESN, inside the caller's transaction or its own.
// HasIndividual answers that check by whether the query returns a row.
bool HasIndividual(db::Database& database, std::int64_t rin) {
    db::Statement st(database.Handle(), "SELECT 1 FROM IndiTbl WHERE RIN = ?1");
    st.Bind(1, db::Value(rin));
    return st.Step();
}

} // namespace

std::string_view MarkKeyword(Mark mark) {
    switch (mark) {
    case Mark::Deceased:
        return "deceased";
    case Mark::Private:
        return "private";
    case Mark::None:
        break;
    }
    return "";
}

// The empty keyword maps to None, because None's keyword is empty; any other unknown word gives
// nullopt.
std::optional<Mark> MarkFromKeyword(std::string_view keyword) {
    for (const Mark m : {Mark::None, Mark::Deceased, Mark::Private}) {
        if (MarkKeyword(m) == keyword) {
            return m;
        }
    }
    return std::nullopt;
}

Mark MarkOf(db::Database& database, std::int64_t rin) {
    if (!database.HasTable("PersonMarks")) {
        return Mark::None;
    }
    db::Statement st(database.Handle(), "SELECT Mark FROM PersonMarks WHERE RIN = ?1");
    st.Bind(1, db::Value(rin));
    if (!st.Step()) {
        return Mark::None;
    }
    // An unrecognised stored word reads as None rather than failing.
    return MarkFromKeyword(st.Column(0).AsText()).value_or(Mark::None);
}

bool SetMark(db::Database& database, std::int64_t rin, Mark mark) {
    if (!HasIndividual(database, rin)) {
        return false;
    }
    // Only a transaction begun here is committed or rolled back, so a caller's open transaction
    // keeps control of both.
    const bool own = !database.InTransaction();
    if (own) {
        database.BeginTrans();
    }
    try {
        // A new row gets Died 0, while an existing row keeps its imported Died and Resn, since the
        // conflict clause updates Mark only.
        db::Statement set(database.Handle(),
                          "INSERT INTO PersonMarks (RIN, Died, Mark) VALUES (?1, 0, ?2) "
                          "ON CONFLICT (RIN) DO UPDATE SET Mark = excluded.Mark");
        set.Bind(1, db::Value(rin));
        set.Bind(2, mark == Mark::None ? db::Value() : db::Value(MarkKeyword(mark)));
        set.Step();
        // A row that says nothing any more goes.
        db::Statement tidy(database.Handle(),
                           "DELETE FROM PersonMarks WHERE RIN = ?1 AND Mark IS NULL AND "
                           "COALESCE(Died, 0) = 0 AND Resn IS NULL");
        tidy.Bind(1, db::Value(rin));
        tidy.Step();
        database.NoteChange();
        if (own) {
            database.CommitTrans();
        }
    } catch (...) {
        // Only this call's own transaction is undone before the error is rethrown.
        if (own) {
            database.Rollback();
        }
        throw;
    }
    return true;
}

} // namespace rw::privacy
