// A table record set: an index chosen by name, seeks, moves in index order, edits by field.
#pragma once

#include "db/Sqlite.h"
#include "db/TableDef.h"
#include "db/Value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rw::db {

class Database;

using Bookmark = std::int64_t;

class RecordSet {
public:
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    const std::string& TableName() const { return table_; }
    const std::vector<FieldDef>& Fields() const { return fields_; }
    const std::vector<IndexDef>& Indexes() const { return indexes_; }

    // Chooses the current index (letter case ignored) and moves to its first record.
    void SetIndex(std::string_view name);
    // Chooses the current index and keeps the current record: moves go on from it in the
    // new order.
    void SelectIndex(std::string_view name);
    std::string CurrentIndex() const;

    // Positions on the first record in index order whose key is "=" or ">=" the keys given,
    // one per leading index field. Finding nothing sets NoMatch; it is not an error.
    void Seek(std::string_view comparison, const std::vector<Value>& keys);
    bool NoMatch() const { return noMatch_; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const { return pos_ == Pos::Eof || pos_ == Pos::Empty; }
    bool Bof() const { return pos_ == Pos::Bof || pos_ == Pos::Empty; }
    // True when there is a current record to read.
    bool HasCurrent() const { return pos_ == Pos::Row; }
    std::int64_t RecordCount();

    void AddNew();
    // Starts a new record that Update writes as row number rowid, which no row may hold yet:
    // a row written later than it was numbered keeps the place it was numbered at.
    void AddNewAt(Bookmark rowid);
    // The highest row number in the table, 0 when it is empty.
    Bookmark HighestBookmark() const;
    void Edit();
    // Writes the record being added or edited. After an added record the current record is
    // unchanged; MoveToLastModified reaches the new one.
    void Update();
    void CancelUpdate();
    // Deletes the current record; callers then move on (MoveNext reaches the one after it).
    void Delete();
    Bookmark LastModified() const;
    void MoveToLastModified() { GotoBookmark(LastModified()); }

    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark b);

    // Field access by name (letter case ignored). Reads see the record being edited while
    // an edit is open, otherwise the current record.
    Value Field(std::string_view name) const;
    const Value& FieldRef(std::string_view name) const;
    std::string Text(std::string_view name) const { return FieldRef(name).AsText(); }
    std::int64_t Number(std::string_view name) const { return FieldRef(name).AsNumber(); }
    bool YesNo(std::string_view name) const { return FieldRef(name).AsBool(); }
    bool IsNull(std::string_view name) const { return FieldRef(name).IsNull(); }
    // Writes a field of the record being added or edited, checking its type and limits.
    void SetField(std::string_view name, Value v);
    // The same by the field's position in Fields(), for callers that look the name up once.
    void SetField(int field, Value v);

    // Memo fields: length in characters, and a piece of it.
    std::size_t MemoLength(std::string_view name) const;
    std::string MemoPiece(std::string_view name, std::size_t offset, std::size_t count) const;

    int FieldIndex(std::string_view name) const;

    // Changes every row as it is read, before anyone sees it (values in Fields() order): a
    // report shows its rows through it what it may publish. Writes still go by field, so an
    // edit writes only the fields it sets. An empty filter reads rows as stored.
    using RowFilter = std::function<void(std::vector<Value>& row)>;
    void SetRowFilter(RowFilter filter) { filter_ = std::move(filter); }

private:
    friend class Database;
    enum class Pos { None, Empty, Bof, Eof, Row, Deleted };
    enum class Mode { None, Edit, Add };
    enum class Query : std::uint8_t {
        First,
        Last,
        After,
        AfterSameKey,
        AfterKey,
        Before,
        SeekEq,
        SeekGe,
        ByRowid
    };

    RecordSet(Database* db, std::string table, std::vector<FieldDef> fields,
              std::vector<IndexDef> indexes, std::vector<std::vector<int>> indexColumns);
    void CheckOpen() const;
    void Detach();
    void StopRead();
    Statement& Prepared(Query q, std::size_t nkeys, std::uint32_t nullMask);
    std::string BuildSql(Query q, std::size_t nkeys, std::uint32_t nullMask) const;
    const std::vector<int>& KeyColumns() const;
    // Steps stmt once; on a row takes it as the current record and keeps stmt as the running
    // read when it walks in forward (or backward) index order.
    bool TakeRow(Statement& stmt, int direction);
    void ReadRow(Statement& stmt);
    bool ContinueRead(int direction);
    void MoveFrom(int direction);
    Value CheckedValue(const FieldDef& f, Value v) const;
    const Value& CurrentValue(int field) const;

    Database* db_;
    std::string table_;
    std::vector<FieldDef> fields_;
    std::vector<IndexDef> indexes_;
    std::vector<std::vector<int>> indexColumns_;
    std::vector<int> noIndexColumns_;
    int index_ = -1;

    Pos pos_ = Pos::None;
    std::int64_t rowid_ = 0;
    std::vector<Value> row_;
    RowFilter filter_;
    bool noMatch_ = false;

    Mode mode_ = Mode::None;
    std::vector<Value> buffer_;
    std::uint64_t dirty_ = 0;
    Bookmark addAt_ = 0; // the row number AddNewAt gave the record being added
    std::int64_t lastModified_ = 0;

    // The running read: a statement that walks on in index order from the current record,
    // valid while nothing was written since it was stepped.
    Statement* read_ = nullptr;
    int readDirection_ = 0;
    bool readBounded_ = false;
    std::uint64_t readStamp_ = 0;

    // The last records read, so that going back to a bookmark after a look-up elsewhere needs
    // no query while nothing was written since. A cache: taking a bookmark of a const record
    // set fills it too.
    struct Recent {
        std::int64_t rowid = 0;
        std::uint64_t stamp = ~std::uint64_t{0};
        std::vector<Value> row;
    };
    void Remember() const;
    mutable std::array<Recent, 4> recent_{};
    mutable std::size_t recentNext_ = 0;

    std::unordered_map<std::uint64_t, Statement> statements_;
    Statement insert_;                                    // INSERT of every field
    Statement insertAt_;                                  // the same with the rowid given
    std::unordered_map<std::uint64_t, Statement> writes_; // UPDATEs by the set of fields changed
};

} // namespace rw::db
