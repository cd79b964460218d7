// The check of a tree file at open: every table, column and index the engines use is there as
// the store defines it, and every number column holds numbers it can hold. An engine then never
// meets a field it cannot find, an index key that is no field, or a number out of its range.
#include "db/TreeCheck.h"

#include "db/Database.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "db/StoreError.h"
#include "text/NoCase.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace rw::db {

namespace {

// The record numbers: every record has one, and the engines find records by them.
bool IsRecordNumber(std::string_view table, std::string_view field) {
    struct Required {
        std::string_view table;
        std::string_view field;
    };
    static constexpr Required required[] = {{"IndiTbl", "RIN"},
                                            {"FamTbl", "MRIN"},
                                            {"ChildTbl", "MRIN"},
                                            {"ChildTbl", "RIN"},
                                            {"NotesTbl", "RIN"}};
    for (const Required& r : required) {
        if (r.table == table && text::EqualNoCase(r.field, field)) {
            return true;
        }
    }
    return false;
}

bool IsNumber(FieldType type) {
    return type == FieldType::Long || type == FieldType::Integer || type == FieldType::YesNo;
}

// Text and memo fields differ only in the limit a write is checked against.
bool SameKind(FieldType a, FieldType b) {
    return a == b || (!IsNumber(a) && !IsNumber(b));
}

std::string KindName(FieldType type) {
    switch (type) {
    case FieldType::Long:
        return "a 32-bit number";
    case FieldType::Integer:
        return "a 16-bit number";
    case FieldType::YesNo:
        return "a Yes/No";
    case FieldType::Text:
    case FieldType::Memo:
        break;
    }
    return "a text";
}

struct Range {
    std::int64_t low;
    std::int64_t high;
};

Range RangeOf(FieldType type) {
    if (type == FieldType::Long) {
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    return {-32768, 32767}; // INT16, and Yes/No fields as the 16-bit -1/0 or 1/0 they hold
}

bool KnownDeclaredType(std::string declared) {
    for (char& c : declared) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const char* known : {"INT32", "INT16", "YESNO", "MEMO", "TEXT("}) {
        if (declared.starts_with(known)) {
            return true;
        }
    }
    return false;
}

class Checker {
public:
    explicit Checker(Database& database) : db_(database.Handle()) {}

    // The table's name as the file spells it; empty when it is not there.
    std::string FileTable(const std::string& name) {
        Statement find(db_, "SELECT name FROM sqlite_schema WHERE type='table' AND name=?1 "
                            "COLLATE NOCASE");
        find.Bind(1, Value(name));
        return find.Step() ? find.Column(0).AsText() : std::string();
    }

    std::vector<FieldDef> FileFields(const std::string& table, std::vector<std::string>* declared) {
        Statement info(db_, "SELECT name, type FROM pragma_table_info(?1)");
        info.Bind(1, Value(table));
        std::vector<FieldDef> fields;
        while (info.Step()) {
            fields.push_back(DeclaredField(info.Column(0).AsText(), info.Column(1).AsText()));
            if (declared != nullptr) {
                declared->push_back(info.Column(1).AsText());
            }
        }
        return fields;
    }

    void CheckTable(const TableDef& def, bool needsRecord) {
        const std::string table = FileTable(def.name);
        if (table.empty()) {
            ThrowDamaged("table " + def.name + " is missing");
        }
        const std::vector<FieldDef> fields = FileFields(table, nullptr);
        std::vector<FieldDef> checked;
        for (const FieldDef& want : def.fields) {
            const FieldDef* have = Find(fields, want.name);
            if (have == nullptr) {
                ThrowDamaged("column " + want.name + " of " + def.name + " is missing");
            }
            if (!SameKind(have->type, want.type)) {
                ThrowDamaged("column " + want.name + " of " + def.name + " holds " +
                             KindName(have->type) + ", not " + KindName(want.type));
            }
            checked.push_back(want);
        }
        for (const IndexDef& index : def.indexes) {
            CheckIndex(table, def.name, index, fields);
        }
        CheckKeysOfEveryIndex(table, fields);
        if (needsRecord) {
            CheckHasRecord(table);
        }
        CheckValues(table, checked);
    }

    // A table the store makes as another layer defines it (the options): its columns must be
    // of the kinds the store makes, its number columns hold what they can, its indexes name
    // its fields, and it holds its one record.
    void CheckOwnTable(const std::string& name) {
        const std::string table = FileTable(name);
        if (table.empty()) {
            ThrowDamaged("table " + name + " is missing");
        }
        std::vector<std::string> declared;
        const std::vector<FieldDef> fields = FileFields(table, &declared);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!KnownDeclaredType(declared[i])) {
                ThrowDamaged("column " + fields[i].name + " of " + name +
                             " is of a type this program does not make (" + declared[i] + ")");
            }
        }
        CheckKeysOfEveryIndex(table, fields);
        CheckHasRecord(table);
        CheckValues(table, fields);
    }

    // Record numbers used by more than one record: the engines find each record by its number.
    void CheckUnique(const std::string& table, const std::string& field) {
        Statement st(db_, "SELECT " + QuoteName(field) + " FROM " + QuoteName(table) + " WHERE " +
                              QuoteName(field) + " IS NOT NULL GROUP BY " + QuoteName(field) +
                              " HAVING count(*) > 1 LIMIT 1");
        if (st.Step()) {
            ThrowDamaged(field + " " + st.Column(0).AsText() +
                         " is used by more than one record of " + table);
        }
    }

private:
    static const FieldDef* Find(const std::vector<FieldDef>& fields, std::string_view name) {
        for (const FieldDef& f : fields) {
            if (text::EqualNoCase(f.name, name)) {
                return &f;
            }
        }
        return nullptr;
    }

    // The key columns of an index, each a field of the table.
    std::vector<std::string> IndexKeys(const std::string& sqlName, const std::string& what,
                                       const std::vector<FieldDef>& fields) {
        Statement keys(db_, "SELECT cid, name FROM pragma_index_xinfo(?1) WHERE key = 1 "
                            "ORDER BY seqno");
        keys.Bind(1, Value(sqlName));
        std::vector<std::string> names;
        while (keys.Step()) {
            if (keys.ColumnInt(0) == -2) {
                // SQLite takes a quoted name that is no column for a text: an expression too.
                ThrowDamaged(what + " names a column that does not exist (an expression)");
            }
            const Value name = keys.Column(1);
            const FieldDef* field = name.IsText() ? Find(fields, *name.TextPtr()) : nullptr;
            if (field == nullptr) {
                ThrowDamaged(what + " names a column that does not exist");
            }
            names.push_back(field->name);
        }
        return names;
    }

    void CheckIndex(const std::string& table, const std::string& defTable, const IndexDef& index,
                    const std::vector<FieldDef>& fields) {
        const std::string want = IndexSqlName(defTable, index);
        const std::string what = "index " + index.name + " of " + defTable;
        Statement list(db_, "SELECT name, \"unique\", partial FROM pragma_index_list(?1)");
        list.Bind(1, Value(table));
        std::string sqlName;
        bool unique = false;
        bool partial = false;
        while (list.Step()) {
            if (text::EqualNoCase(list.Column(0).AsText(), want)) {
                sqlName = list.Column(0).AsText();
                unique = list.ColumnInt(1) != 0;
                partial = list.ColumnInt(2) != 0;
            }
        }
        if (sqlName.empty()) {
            ThrowDamaged(what + " is missing");
        }
        if (partial) {
            ThrowDamaged(what + " covers only some of its records");
        }
        const std::vector<std::string> keys = IndexKeys(sqlName, what, fields);
        bool same = keys.size() == index.fields.size();
        for (std::size_t i = 0; same && i < keys.size(); ++i) {
            same = text::EqualNoCase(keys[i], index.fields[i]);
        }
        if (!same) {
            std::string columns;
            for (const std::string& f : index.fields) {
                columns += (columns.empty() ? "" : ", ") + f;
            }
            ThrowDamaged(what + " is not on " + columns);
        }
        const bool wantUnique = index.unique || index.primary;
        if (wantUnique && !unique) {
            if (keys.size() == 1) {
                CheckUnique(table, keys[0]);
            }
            ThrowDamaged(what + " does not keep its keys unique");
        }
        if (!wantUnique && unique) {
            ThrowDamaged(what + " refuses equal keys");
        }
    }

    // Every index a record set would offer (named ix. or pk.) keys on fields of the table.
    void CheckKeysOfEveryIndex(const std::string& table, const std::vector<FieldDef>& fields) {
        Statement list(db_, "SELECT name FROM pragma_index_list(?1)");
        list.Bind(1, Value(table));
        const std::string ix = "ix." + table + ".";
        const std::string pk = "pk." + table + ".";
        while (list.Step()) {
            const std::string sqlName = list.Column(0).AsText();
            if (sqlName.starts_with(ix) || sqlName.starts_with(pk)) {
                IndexKeys(sqlName, "index " + sqlName.substr(ix.size()) + " of " + table, fields);
            }
        }
    }

    void CheckHasRecord(const std::string& table) {
        Statement st(db_, "SELECT EXISTS (SELECT 1 FROM " + QuoteName(table) + ")");
        if (!st.Step() || st.ColumnInt(0) == 0) {
            ThrowDamaged("table " + table + " holds no record");
        }
    }

    // One pass over the table for the first record whose number field holds what the field
    // cannot: a text, a fraction or a number out of range, or no value in a record number.
    void CheckValues(const std::string& table, const std::vector<FieldDef>& fields) {
        std::vector<const FieldDef*> numbers;
        std::string columns;
        std::string bad;
        for (const FieldDef& f : fields) {
            if (!IsNumber(f.type)) {
                continue;
            }
            const Range range = RangeOf(f.type);
            const std::string c = QuoteName(f.name);
            const std::string fits = "(typeof(" + c + ") = 'integer' AND " + c + " BETWEEN " +
                                     std::to_string(range.low) + " AND " +
                                     std::to_string(range.high) + ")";
            const std::string wrong = IsRecordNumber(table, f.name)
                                          ? "NOT " + fits
                                          : "(" + c + " IS NOT NULL AND NOT " + fits + ")";
            bad += (bad.empty() ? "" : " OR ") + wrong;
            columns += ", " + c;
            numbers.push_back(&f);
        }
        if (numbers.empty()) {
            return;
        }
        Statement st(db_, "SELECT rowid" + columns + " FROM " + QuoteName(table) + " WHERE " + bad +
                              " LIMIT 1");
        if (!st.Step()) {
            return;
        }
        const std::string record = "record " + std::to_string(st.ColumnInt(0)) + " of " + table;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const FieldDef& f = *numbers[i];
            const int col = static_cast<int>(i) + 1;
            const int type = sqlite3_column_type(st.Get(), col);
            if (type == SQLITE_NULL) {
                if (IsRecordNumber(table, f.name)) {
                    ThrowDamaged(record + " has no " + f.name);
                }
                continue;
            }
            const Range range = RangeOf(f.type);
            const std::int64_t n = st.ColumnInt(col);
            if (type == SQLITE_INTEGER && n >= range.low && n <= range.high) {
                continue;
            }
            std::string shown = st.Column(col).AsText();
            if (shown.size() > 40) {
                shown = shown.substr(0, 40) + "...";
            }
            ThrowDamaged(record + " holds '" + shown + "' in " + f.name + ", not " +
                         KindName(f.type));
        }
    }

    sqlite3* db_;
};

} // namespace

void CheckTreeFile(Database& database) {
    Checker check(database);
    const int version = database.SchemaVersion();
    for (const TableDef* def : StoreTables()) {
        if ((def == &ImportLogDef() && version < 2) || (def == &SettingsDef() && version < 3) ||
            (def == &PersonMarksDef() && version < 4)) {
            continue; // tables that came with a later stored format
        }
        check.CheckTable(*def, def == &StatsTblDef());
    }
    check.CheckOwnTable("Options");
    check.CheckUnique("FamTbl", "MRIN");
}

} // namespace rw::db
