// Table record sets over SQLite. Moves follow the current index with the rowid as the last
// key, so equal keys keep insertion order. A move continues the running read when nothing
// was written since; otherwise it asks for the first record after the current key.
#include "db/RecordSet.h"

#include "db/Database.h"
#include "db/StoreError.h"
#include "text/NoCase.h"
#include "text/Utf8.h"

#include <limits>

namespace rw::db {

namespace {

// The condition "the row's key (names) comes after (op '>') or before (op '<') the bound
// ?1..?n" in index order, where no value sorts before every value. Null parts of the bound
// are not bound as parameters.
std::string OrderChain(const std::vector<std::string>& names, std::uint32_t nullMask, std::size_t i,
                       char op, bool orEqual) {
    // The whole key compared equal by this point, so the row is in range only for a ">=" chain;
    // "1" and "0" are SQL's true and false.
    if (i == names.size()) {
        return orEqual ? "1" : "0";
    }
    const std::string& c = names[i];
    // A parameter is numbered by the key part's position, not by how many were bound, because the
    // callers bind each non-null part at position i + 1 and leave null parts unbound.
    const std::string p = "?" + std::to_string(i + 1);
    const std::string rest = OrderChain(names, nullMask, i + 1, op, orEqual);
    const bool isNull = (nullMask >> i) & 1U;
    // Nulls sort first in ascending order. Against a null bound part, any non-null value comes
    // after it and a null one ties, so the next part decides. With mask 0 and names (Surname,
    // rowid) this gives (Surname > ?1 OR (Surname = ?1 AND (rowid > ?2 OR (rowid = ?2 AND 0)))).
    if (op == '>') {
        return isNull ? "(" + c + " IS NOT NULL OR (" + c + " IS NULL AND " + rest + "))"
                      : "(" + c + " > " + p + " OR (" + c + " = " + p + " AND " + rest + "))";
    }
    // Going back, only a null value can tie with a null bound part. Against a non-null part,
    // smaller values and nulls, which sort first, both come before it.
    return isNull ? "(" + c + " IS NULL AND " + rest + ")"
                  : "(" + c + " < " + p + " OR " + c + " IS NULL OR (" + c + " = " + p + " AND " +
                        rest + "))";
}

// Builds an SQL row value such as (a, b) or (?1, ?2). SQLite compares these left to right, which
// matches index order only while no part is null, since a comparison with NULL is itself NULL.
std::string RowValue(const std::vector<std::string>& names, bool params) {
    std::string s = "(";
    for (std::size_t i = 0; i < names.size(); ++i) {
        s += (i ? ", " : "") + (params ? "?" + std::to_string(i + 1) : names[i]);
    }
    return s + ")";
}

[[noreturn]] void NoCurrentRecord() {
    throw StoreError(kErrNoCurrentRecord, "No current record.");
}

} // namespace

// row_ gets one slot per field so that ReadRow can assign by position. index_ starts at -1 (no
// current index), so until SelectIndex the key is the rowid alone.
RecordSet::RecordSet(Database* db, std::string table, std::vector<FieldDef> fields,
                     std::vector<IndexDef> indexes, std::vector<std::vector<int>> indexColumns)
    : db_(db), table_(std::move(table)), fields_(std::move(fields)), indexes_(std::move(indexes)),
      indexColumns_(std::move(indexColumns)), row_(fields_.size()) {}

// Database's own Detach leaves db_ null, and then there is nothing to tell it.
RecordSet::~RecordSet() {
    if (db_ != nullptr) {
        db_->Detach(this);
    }
}

void RecordSet::CheckOpen() const {
    if (db_ == nullptr || !db_->IsOpen()) {
        throw StoreError(kErrClosed, "The record set of " + table_ + " is closed.");
    }
}

// Private, so it is reached from the friend Database. The running read is stopped first because
// read_ points into statements_, which is cleared next. With db_ null, every later CheckOpen
// throws kErrClosed.
void RecordSet::Detach() {
    StopRead();
    statements_.clear();
    insert_ = Statement();
    insertAt_ = Statement();
    writes_.clear();
    db_ = nullptr;
}

// Resetting ends the statement's pass over the table. It stays cached in statements_ for reuse.
void RecordSet::StopRead() {
    if (read_ != nullptr) {
        sqlite3_reset(read_->Get());
        read_ = nullptr;
    }
}

// Positions in fields_ of the current index's columns. With no index the list is empty and the
// order is the rowid alone.
const std::vector<int>& RecordSet::KeyColumns() const {
    return index_ >= 0 ? indexColumns_[static_cast<std::size_t>(index_)] : noIndexColumns_;
}

// Linear search, first match wins, -1 when no field has the name.
int RecordSet::FieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (text::EqualNoCase(fields_[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RecordSet::SetIndex(std::string_view name) {
    SelectIndex(name);
    MoveFirst();
}

// Choosing the index that is already current keeps the running read. An unknown name throws and
// leaves the index as it was.
void RecordSet::SelectIndex(std::string_view name) {
    CheckOpen();
    for (std::size_t i = 0; i < indexes_.size(); ++i) {
        if (text::EqualNoCase(indexes_[i].name, name)) {
            if (index_ != static_cast<int>(i)) {
                index_ = static_cast<int>(i);
                StopRead(); // the running read follows the old order
            }
            return;
        }
    }
    throw StoreError(kErrItemNotFound,
                     "'" + std::string(name) + "' is not an index of " + table_ + ".");
}

std::string RecordSet::CurrentIndex() const {
    return index_ >= 0 ? indexes_[static_cast<std::size_t>(index_)].name : std::string();
}

// Column 0 is the rowid and field i is column i + 1, the layout ReadRow reads. The order is the
// index's key columns, then the rowid as the final tiebreaker. Only the first nkeys parts of it
// are bound. For example, a one-key Seek on Name bounds Surname alone, while MoveFrom bounds
// Surname, GivenNames and rowid.
std::string RecordSet::BuildSql(Query q, std::size_t nkeys, std::uint32_t nullMask) const {
    std::string sql = "SELECT rowid";
    for (const FieldDef& f : fields_) {
        sql += ", " + QuoteName(f.name);
    }
    sql += " FROM " + QuoteName(table_);

    std::vector<std::string> order;
    for (int col : KeyColumns()) {
        order.push_back(QuoteName(fields_[static_cast<std::size_t>(col)].name));
    }
    order.push_back("rowid");
    const std::vector<std::string> bound(order.begin(), order.begin() + static_cast<long>(nkeys));

    bool descending = false;
    switch (q) {
    case Query::First:
        break;
    case Query::Last:
        descending = true;
        break;
    case Query::After:
        // The row-value form can use the index directly, but a null part would make the comparison
        // NULL and drop every row, so null parts go through OrderChain instead.
        sql += " WHERE " + (nullMask == 0 ? RowValue(bound, false) + " > " + RowValue(bound, true)
                                          : OrderChain(bound, nullMask, 0, '>', false));
        break;
    // MoveFrom asks for this only when no part is null, since "= ?" never matches a null. The key
    // is fixed, so ordering by the rowid is enough, and the shared ORDER BY is skipped by
    // returning here.
    case Query::AfterSameKey: {
        // The records of the same key after this one: an index range on the rowid.
        sql += " WHERE ";
        for (std::size_t i = 0; i + 1 < bound.size(); ++i) {
            sql += bound[i] + " = ?" + std::to_string(i + 1) + " AND ";
        }
        return sql + "rowid > ?" + std::to_string(bound.size()) + " ORDER BY rowid";
    }
    // MoveFrom passes nkeys one short, so the rowid is not part of bound here and the query starts
    // at the first strictly greater key.
    case Query::AfterKey: {
        // The records of the keys after this one (the key columns alone: no index range can
        // use the rowid after them).
        sql += " WHERE " + RowValue(bound, false) + " > " + RowValue(bound, true);
        break;
    }
    // Descending order makes the first row stepped the nearest one before the current key.
    case Query::Before:
        sql += " WHERE " + OrderChain(bound, nullMask, 0, '<', false);
        descending = true;
        break;
    case Query::SeekGe:
        sql += " WHERE " + (nullMask == 0 ? RowValue(bound, false) + " >= " + RowValue(bound, true)
                                          : OrderChain(bound, nullMask, 0, '>', true));
        break;
    // A null part becomes IS NULL because "= NULL" is never true. The full ORDER BY puts equal
    // keys in insertion order.
    case Query::SeekEq:
        sql += " WHERE ";
        for (std::size_t i = 0; i < bound.size(); ++i) {
            sql += (i ? " AND " : "") + bound[i] +
                   (((nullMask >> i) & 1U) ? " IS NULL" : " = ?" + std::to_string(i + 1));
        }
        break;
    case Query::ByRowid:
        return sql + " WHERE rowid = ?1";
    }
    // DESC applies to every part, rowid included, which reverses the whole order.
    sql += " ORDER BY ";
    for (std::size_t i = 0; i < order.size(); ++i) {
        sql += (i ? ", " : "") + order[i] + (descending ? " DESC" : "");
    }
    return sql;
}

// Packs the query kind (0 to 8) into bits 0 to 3, nkeys into bits 4 to 11, index_ + 1 into bits 12
// to 23 and nullMask from bit 24. For example, After (2) with three keys on index 1 gives 2 + (3
// << 4) + (2 << 12) = 8242. The index is part of the key because the SQL depends on it.
Statement& RecordSet::Prepared(Query q, std::size_t nkeys, std::uint32_t nullMask) {
    const std::uint64_t key = static_cast<std::uint64_t>(q) |
                              (static_cast<std::uint64_t>(nkeys) << 4) |
                              (static_cast<std::uint64_t>(index_ + 1) << 12) |
                              (static_cast<std::uint64_t>(nullMask) << 24);
    auto it = statements_.find(key);
    if (it == statements_.end()) {
        it = statements_.emplace(key, Statement(db_->Handle(), BuildSql(q, nkeys, nullMask))).first;
    }
    Statement& st = it->second;
    // A cached statement reused for a new query stops being the running read; otherwise
    // ContinueRead would step it as if it still walked from the old record.
    if (&st == read_) {
        read_ = nullptr;
    }
    st.Restart();
    return st;
}

// Integers are kept as numbers. Every other non-null type is read as text, with the byte length
// taken after sqlite3_column_text. The filter sees row_ after all fields are set, and rowid_ is
// never filtered.
void RecordSet::ReadRow(Statement& stmt) {
    sqlite3_stmt* st = stmt.Get();
    rowid_ = sqlite3_column_int64(st, 0);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const int col = static_cast<int>(i + 1);
        switch (sqlite3_column_type(st, col)) {
        case SQLITE_NULL:
            row_[i].AssignNull();
            break;
        case SQLITE_INTEGER:
            row_[i].AssignNumber(sqlite3_column_int64(st, col));
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            row_[i].AssignText(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
        }
        }
    }
    if (filter_) {
        filter_(row_);
    }
}

// On no row the statement is restarted and the position is left for the caller to set.
// readBounded_ is cleared here, and the callers that read only equal keys set it again after a
// successful take.
bool RecordSet::TakeRow(Statement& stmt, int direction) {
    if (!stmt.Step()) {
        stmt.Restart();
        return false;
    }
    ReadRow(stmt);
    pos_ = Pos::Row;
    read_ = &stmt;
    readDirection_ = direction;
    readBounded_ = false;
    readStamp_ = db_->ChangeStamp();
    return true;
}

// Empty makes both Eof and Bof true for a table with no rows.
void RecordSet::MoveFirst() {
    CheckOpen();
    mode_ = Mode::None;
    if (!TakeRow(Prepared(Query::First, 0, 0), 1)) {
        pos_ = Pos::Empty;
    }
}

void RecordSet::MoveLast() {
    CheckOpen();
    mode_ = Mode::None;
    if (!TakeRow(Prepared(Query::Last, 0, 0), -1)) {
        pos_ = Pos::Empty;
    }
}

void RecordSet::MoveNext() {
    MoveFrom(1);
}

void RecordSet::MovePrevious() {
    MoveFrom(-1);
}

// The statement is continued only while it is current and going the same way, and only if no write
// has changed the stamp. A Deleted position always falls through to a fresh query. The return
// value means "handled": reaching the end of an unbounded read sets Eof or Bof and returns true.
bool RecordSet::ContinueRead(int direction) {
    if (read_ == nullptr || pos_ != Pos::Row || readDirection_ != direction ||
        readStamp_ != db_->ChangeStamp()) {
        return false;
    }
    Statement& st = *read_;
    if (st.Step()) {
        ReadRow(st);
        return true;
    }
    if (readBounded_) {
        return false; // only the equal keys were read; what follows needs a fresh read
    }
    StopRead();
    pos_ = direction > 0 ? Pos::Eof : Pos::Bof;
    return true;
}

// Every move ends an open AddNew or Edit without writing it. From Bof forward and from Eof
// backward the move restarts at an end. From a deleted record, row_ and rowid_ still hold its key,
// so the query finds its neighbour.
void RecordSet::MoveFrom(int direction) {
    CheckOpen();
    mode_ = Mode::None;
    if (pos_ == Pos::Bof && direction > 0) {
        MoveFirst();
        return;
    }
    if (pos_ == Pos::Eof && direction < 0) {
        MoveLast();
        return;
    }
    if (pos_ != Pos::Row && pos_ != Pos::Deleted) {
        NoCurrentRecord();
    }
    if (ContinueRead(direction)) {
        return;
    }
    // The current key plus the rowid, with bit i of nullMask set for each null part. For example,
    // Surname "Smith", GivenNames null and rowid 7 give bound ("Smith", null, 7) and nullMask 2.
    std::vector<Value> bound;
    std::uint32_t nullMask = 0;
    for (int col : KeyColumns()) {
        const Value& v = row_[static_cast<std::size_t>(col)];
        nullMask |= (v.IsNull() ? 1U : 0U) << bound.size();
        bound.push_back(v);
    }
    bound.emplace_back(rowid_);
    const auto query = [&](Query q, std::size_t n) -> Statement& {
        Statement& st = Prepared(q, n, nullMask);
        for (std::size_t i = 0; i < n; ++i) {
            if (!bound[i].IsNull()) {
                st.Bind(static_cast<int>(i + 1), bound[i]);
            }
        }
        return st;
    };
    // bound.size() > 1 means the current index has key columns, so index_ is non-negative here.
    if (direction > 0 && nullMask == 0 && bound.size() > 1) {
        // Equal keys first, then the keys after: each an index range, so a long run of equal
        // keys (all the people of one generation) is never scanned from its start. A unique
        // index has no equal keys.
        const bool unique = indexes_[static_cast<std::size_t>(index_)].unique;
        // A run of equal keys is read bounded. When it ends, ContinueRead returns false and the
        // next move asks for the keys after it.
        if (!unique && TakeRow(query(Query::AfterSameKey, bound.size()), direction)) {
            readBounded_ = true;
            return;
        }
        if (!TakeRow(query(Query::AfterKey, bound.size() - 1), direction)) {
            pos_ = Pos::Eof;
        }
        return;
    }
    // Going backward, with a null key part, or with no index, a single range over the key plus the
    // rowid is used.
    if (!TakeRow(query(direction > 0 ? Query::After : Query::Before, bound.size()), direction)) {
        pos_ = direction > 0 ? Pos::Eof : Pos::Bof;
    }
}

void RecordSet::Seek(std::string_view comparison, const std::vector<Value>& keys) {
    CheckOpen();
    mode_ = Mode::None;
    if (index_ < 0) {
        throw StoreError(kErrNoCurrentIndex, "Seek on " + table_ + " needs a current index.");
    }
    const std::vector<int>& cols = KeyColumns();
    if (keys.empty() || keys.size() > cols.size()) {
        throw StoreError(kErrTypeMismatch, "Seek on " + table_ + " takes one to " +
                                               std::to_string(cols.size()) + " keys.");
    }
    const bool equal = comparison == "=";
    if (!equal && comparison != ">=") {
        throw StoreError(kErrTypeMismatch,
                         "Seek takes \"=\" or \">=\", not \"" + std::string(comparison) + "\".");
    }
    // The null bits come from the keys as given. CheckedValue keeps nulls, and it converts or
    // rejects every other key the way it does for the field on a write.
    std::vector<Value> bound;
    std::uint32_t nullMask = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const FieldDef& f = fields_[static_cast<std::size_t>(cols[i])];
        nullMask |= (keys[i].IsNull() ? 1U : 0U) << i;
        bound.push_back(CheckedValue(f, keys[i]));
    }
    Statement& st = Prepared(equal ? Query::SeekEq : Query::SeekGe, keys.size(), nullMask);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (!bound[i].IsNull()) {
            st.Bind(static_cast<int>(i + 1), bound[i]);
        }
    }
    // NoMatch reports the last Seek only; no other method changes it. After a miss the position is
    // None, so moves throw until the record set is positioned again.
    noMatch_ = !TakeRow(st, 1);
    if (noMatch_) {
        pos_ = Pos::None;
    } else {
        // A "=" read stops at the last equal key. A later MoveNext then queries on from that
        // record's full key.
        readBounded_ = equal;
    }
}

// Counts every row of the table, whatever the index or filter.
std::int64_t RecordSet::RecordCount() {
    CheckOpen();
    Statement st(db_->Handle(), "SELECT count(*) FROM " + QuoteName(table_));
    return st.Step() ? st.ColumnInt(0) : 0;
}

// A null for every field, none marked as set. An addAt_ of 0 lets SQLite choose the rowid, which
// is also why AddNewAt(0) acts as AddNew.
void RecordSet::AddNew() {
    CheckOpen();
    mode_ = Mode::Add;
    buffer_.assign(fields_.size(), Value());
    dirty_ = 0;
    addAt_ = 0;
}

void RecordSet::AddNewAt(Bookmark rowid) {
    AddNew();
    addAt_ = rowid;
}

Bookmark RecordSet::HighestBookmark() const {
    CheckOpen();
    Statement st(db_->Handle(), "SELECT max(rowid) FROM " + QuoteName(table_));
    return st.Step() ? st.ColumnInt(0) : 0;
}

void RecordSet::Edit() {
    CheckOpen();
    if (pos_ == Pos::Deleted) {
        throw StoreError(kErrRecordDeleted, "Record is deleted.");
    }
    if (pos_ != Pos::Row) {
        NoCurrentRecord();
    }
    mode_ = Mode::Edit;
    // The edit starts from the filtered values of the current row, but Update writes only the
    // fields set since.
    buffer_ = row_;
    dirty_ = 0;
}

// Ends the edit by leaving the mode. Reads then see the current record again, and the buffer is
// simply left unused.
void RecordSet::CancelUpdate() {
    mode_ = Mode::None;
}

// A null passes for every type. Text and Memo values are made text. Only Text is limited, in
// characters, to f.size or kDefaultTextLength: Sex holds 1, so "MF" throws. Checking bytes first
// skips the character count, since a text never has more characters than bytes.
Value RecordSet::CheckedValue(const FieldDef& f, Value v) const {
    if (v.IsNull()) {
        return v;
    }
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        if (!v.IsText()) {
            v = Value(v.AsText());
        }
        const std::string& s = *v.TextPtr();
        const int size = f.size > 0 ? f.size : kDefaultTextLength;
        // Only a text longer in bytes than the limit can be longer in characters.
        if (f.type == FieldType::Text && s.size() > static_cast<std::size_t>(size) &&
            text::CharCount(s) > static_cast<std::size_t>(size)) {
            throw StoreError(kErrFieldTooSmall,
                             "The field '" + table_ + "." + f.name +
                                 "' is too small to accept the amount of data you attempted "
                                 "to add (" +
                                 std::to_string(text::CharCount(s)) + " characters; it holds " +
                                 std::to_string(size) + ").");
        }
        return v;
    }
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::YesNo:
        break;
    }
    std::int64_t n = 0;
    if (v.IsNumber()) {
        n = v.AsNumber();
    } else {
        // Text is accepted only as an optional '-' and digits, blanks trimmed, at most 18
        // characters, which always fits 64 bits. " 42 " gives 42, while "4.2" and "" throw.
        const std::string_view t = text::TrimBlanks(*v.TextPtr());
        const bool digits = !t.empty() && t.find_first_not_of("0123456789", t[0] == '-' ? 1 : 0) ==
                                              std::string_view::npos;
        if (!digits || t.size() > 18) {
            throw StoreError(kErrTypeMismatch, "Data type mismatch: '" + *v.TextPtr() +
                                                   "' is not a number for field '" + f.name + "'.");
        }
        n = v.AsNumber();
    }
    // Any nonzero number is yes, so 2 is stored as true. The range checks apply only to Long
    // (32-bit) and Integer (16-bit), so 40000 overflows an Integer field.
    if (f.type == FieldType::YesNo) {
        return Value(n != 0);
    }
    const bool isLong = f.type == FieldType::Long;
    const std::int64_t lo = isLong ? std::numeric_limits<std::int32_t>::min() : -32768;
    const std::int64_t hi = isLong ? std::numeric_limits<std::int32_t>::max() : 32767;
    if (n < lo || n > hi) {
        throw StoreError(kErrOverflow, "Overflow: " + std::to_string(n) + " does not fit field '" +
                                           table_ + "." + f.name + "'.");
    }
    return Value(n);
}

// Delegates after the name lookup; the delegate checks the open state and mode again.
void RecordSet::SetField(std::string_view name, Value v) {
    CheckOpen();
    if (mode_ == Mode::None) {
        throw StoreError(kErrNoEditMode, "Update or CancelUpdate without AddNew or Edit.");
    }
    const int i = FieldIndex(name);
    if (i < 0) {
        throw StoreError(kErrItemNotFound, "Item not found in this collection: field '" +
                                               std::string(name) + "' of " + table_ + ".");
    }
    SetField(i, std::move(v));
}

void RecordSet::SetField(int field, Value v) {
    CheckOpen();
    if (mode_ == Mode::None) {
        throw StoreError(kErrNoEditMode, "Update or CancelUpdate without AddNew or Edit.");
    }
    if (field < 0 || static_cast<std::size_t>(field) >= fields_.size()) {
        throw StoreError(kErrItemNotFound, "Item not found in this collection: field " +
                                               std::to_string(field) + " of " + table_ + ".");
    }
    // A value that fails its check throws before the buffer or dirty_ change. Setting a field
    // twice keeps one dirty bit, and the last value wins.
    const auto idx = static_cast<std::size_t>(field);
    buffer_[idx] = CheckedValue(fields_[idx], std::move(v));
    dirty_ |= std::uint64_t{1} << idx;
}

void RecordSet::Update() {
    CheckOpen();
    if (mode_ == Mode::None) {
        throw StoreError(kErrNoEditMode, "Update or CancelUpdate without AddNew or Edit.");
    }
    sqlite3* db = db_->Handle();
    if (mode_ == Mode::Add) {
        // One cached INSERT of every field, and one more that names the rowid too.
        const bool at = addAt_ != 0;
        Statement& st = at ? insertAt_ : insert_;
        if (st.Get() == nullptr) {
            std::string sql = "INSERT INTO " + QuoteName(table_) + " (";
            std::string values;
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                sql += (i ? ", " : "") + QuoteName(fields_[i].name);
                values += (i ? ", ?" : "?") + std::to_string(i + 1);
            }
            if (at) {
                sql += ", rowid";
                values += ", ?" + std::to_string(fields_.size() + 1);
            }
            st = Statement(db, sql + ") VALUES (" + values + ")");
        }
        st.Restart();
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            st.Bind(static_cast<int>(i + 1), buffer_[i]);
        }
        if (at) {
            st.Bind(static_cast<int>(fields_.size() + 1), Value(addAt_));
        }
        // The change stamp moves before the write, so running reads and remembered bookmarks are
        // stale afterwards.
        db_->NoteChange();
        st.Step();
        st.Restart();
        // The new row's rowid, either addAt_ or the one SQLite chose. The current record is left
        // unchanged.
        lastModified_ = sqlite3_last_insert_rowid(db);
        mode_ = Mode::None;
        addAt_ = 0;
        return;
    }
    // Any move or seek ends an open edit, so rowid_ still names the edited record. With nothing
    // set, nothing is written, but LastModified still becomes this record.
    if (dirty_ != 0) {
        // UPDATE of just the changed fields, cached by the set of fields.
        auto it = writes_.find(dirty_);
        if (it == writes_.end()) {
            std::string sql = "UPDATE " + QuoteName(table_) + " SET ";
            bool first = true;
            // Parameters keep field positions, with the rowid after the last field. Setting only
            // Surname (field 3 of 19 in IndiTbl) gives SET Surname = ?4 WHERE rowid = ?20, cached
            // under dirty_ = 8.
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                if ((dirty_ >> i) & 1U) {
                    sql += (first ? "" : ", ") + QuoteName(fields_[i].name) + " = ?" +
                           std::to_string(i + 1);
                    first = false;
                }
            }
            sql += " WHERE rowid = ?" + std::to_string(fields_.size() + 1);
            it = writes_.emplace(dirty_, Statement(db, sql)).first;
        }
        Statement& st = it->second;
        st.Restart();
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if ((dirty_ >> i) & 1U) {
                st.Bind(static_cast<int>(i + 1), buffer_[i]);
            }
        }
        st.Bind(static_cast<int>(fields_.size() + 1), Value(rowid_));
        db_->NoteChange();
        st.Step();
        st.Restart();
        // The current record takes the written values without being read again.
        row_ = buffer_;
    }
    lastModified_ = rowid_;
    mode_ = Mode::None;
}

void RecordSet::Delete() {
    CheckOpen();
    if (pos_ != Pos::Row) {
        NoCurrentRecord();
    }
    Statement st(db_->Handle(), "DELETE FROM " + QuoteName(table_) + " WHERE rowid = ?1");
    st.Bind(1, Value(rowid_));
    db_->NoteChange();
    st.Step();
    mode_ = Mode::None;
    // Afterwards reads and Edit throw kErrRecordDeleted, while moves go on from the deleted
    // record's key.
    pos_ = Pos::Deleted;
}

Bookmark RecordSet::LastModified() const {
    // Zero means no Update has run on this record set yet.
    if (lastModified_ == 0) {
        NoCurrentRecord();
    }
    return lastModified_;
}

// Bookmarks are rowids. Taking one also remembers the row, so going back to it while nothing is
// written needs no query.
Bookmark RecordSet::GetBookmark() const {
    if (pos_ != Pos::Row) {
        NoCurrentRecord();
    }
    Remember();
    return rowid_;
}

// A ring of four entries in which each call overwrites the oldest. An entry matches only at the
// stamp it was taken at, and default entries carry a stamp of all ones.
void RecordSet::Remember() const {
    Recent& r = recent_[recentNext_];
    recentNext_ = (recentNext_ + 1) % recent_.size();
    r.rowid = rowid_;
    r.stamp = db_->ChangeStamp();
    r.row = row_;
}

// Both paths leave no running read, so the next move queries from this record's key. A missing row
// throws with the position unchanged.
void RecordSet::GotoBookmark(Bookmark b) {
    CheckOpen();
    mode_ = Mode::None;
    StopRead(); // the running read belongs to the old position
    for (const Recent& r : recent_) {
        if (r.rowid == b && r.stamp == db_->ChangeStamp()) {
            rowid_ = b;
            row_ = r.row;
            pos_ = Pos::Row;
            return;
        }
    }
    Statement& st = Prepared(Query::ByRowid, 0, 0);
    st.Bind(1, Value(b));
    if (!st.Step()) {
        st.Restart();
        throw StoreError(kErrRecordDeleted, "Record is deleted.");
    }
    ReadRow(st);
    st.Restart();
    pos_ = Pos::Row;
}

// field is not range-checked; FieldRef passes only a found index.
const Value& RecordSet::CurrentValue(int field) const {
    if (pos_ == Pos::Deleted) {
        throw StoreError(kErrRecordDeleted, "Record is deleted.");
    }
    if (pos_ != Pos::Row) {
        NoCurrentRecord();
    }
    return row_[static_cast<std::size_t>(field)];
}

Value RecordSet::Field(std::string_view name) const {
    return FieldRef(name);
}

// While adding or editing, reads come from the buffer, so they work with no current record and, in
// an add, show nulls until fields are set.
const Value& RecordSet::FieldRef(std::string_view name) const {
    CheckOpen();
    const int i = FieldIndex(name);
    if (i < 0) {
        throw StoreError(kErrItemNotFound, "Item not found in this collection: field '" +
                                               std::string(name) + "' of " + table_ + ".");
    }
    return mode_ != Mode::None ? buffer_[static_cast<std::size_t>(i)] : CurrentValue(i);
}

// Counted in characters of the field's text form, not in bytes.
std::size_t RecordSet::MemoLength(std::string_view name) const {
    return text::CharCount(Field(name).AsText());
}

// offset and count are in characters, so the piece can't split a UTF-8 character.
std::string RecordSet::MemoPiece(std::string_view name, std::size_t offset,
                                 std::size_t count) const {
    return std::string(text::CharSlice(Field(name).AsText(), offset, count));
}

} // namespace rw::db
