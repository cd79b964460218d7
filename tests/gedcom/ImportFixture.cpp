// The import test fixture: a real database file per test and readers of its rows.
#include "gedcom/ImportFixture.h"

#include "db/Sqlite.h"

#include <filesystem>

namespace rw::test {

// dbPath is built from dir, so dir must stay declared before dbPath in the class; the database
// file is created before its tables are opened.
ImportFixture::ImportFixture() : dbPath(dir.File("tree.rwdb")) {
    MakeDatabase(dbPath);
    tree.OpenTables(dbPath);
}

// Every call with the default name overwrites the same in.ged.
gedcom::ImportOutcome ImportFixture::ImportText(const std::string& text, const std::string& name) {
    const std::string path = dir.File(name);
    WriteFile(path, text);
    return ImportFile(path);
}

gedcom::ImportOutcome ImportFixture::ImportFile(const std::string& path) {
    // A new engine per import with EveryLine settings; its State and Report are copied out because
    // the engine is gone when this returns.
    gedcom::GedcomImport engine(tree, {prompter, progress, pump},
                                rw::gedcom::ImportSettings::EveryLine());
    const gedcom::ImportOutcome outcome = engine.ReadGed(path);
    lastState = engine.State();
    lastReport = engine.Report();
    return outcome;
}

namespace {

// The record set keeps the index selected here for later seeks; a row whose field is null gives
// "<null>", not an empty string.
std::string FieldOf(db::RecordSet& rs, const char* index, int key, const std::string& field) {
    rs.SelectIndex(index);
    rs.Seek("=", {key});
    if (rs.NoMatch()) {
        return "<none>";
    }
    return rs.IsNull(field) ? "<null>" : rs.Text(field);
}

} // namespace

std::string ImportFixture::Indi(int rin, const std::string& field) {
    return FieldOf(*tree.IndiTbl, "RIN", rin, field);
}

std::string ImportFixture::Fam(int mrin, const std::string& field) {
    return FieldOf(*tree.FamTbl, "MRIN", mrin, field);
}

std::string ImportFixture::Notes(int rin) {
    return FieldOf(*tree.NotesTbl, "Notes", rin, "Notes");
}

std::vector<std::pair<int, int>> ImportFixture::Children() {
    std::vector<std::pair<int, int>> rows;
    db::Statement st(tree.Db().Handle(), "SELECT MRIN, RIN FROM ChildTbl ORDER BY rowid");
    while (st.Step()) {
        rows.emplace_back(static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)));
    }
    return rows;
}

std::int64_t ImportFixture::Count(const std::string& table) {
    db::Statement st(tree.Db().Handle(), "SELECT count(*) FROM \"" + table + "\"");
    // -1 when the statement yields no row; the table name is placed between double quotes without
    // escaping.
    return st.Step() ? st.ColumnInt(0) : -1;
}

// Each row becomes one string: table name, then "|null", "|n:" or "|t:" plus the text per column,
// so the number 1 and the text "1" differ; a row with rowid 1 and text A reads "IndiTbl|n:1|t:A".
std::vector<std::string> DumpTables(db::TreeDatabase& tree) {
    std::vector<std::string> rows;
    for (const std::string& table : tree.Db().TableNames()) {
        db::Statement st(tree.Db().Handle(),
                         "SELECT rowid, * FROM \"" + table + "\" ORDER BY rowid");
        const int columns = sqlite3_column_count(st.Get());
        while (st.Step()) {
            std::string row = table;
            for (int c = 0; c < columns; ++c) {
                db::Value v = st.Column(c);
                // Column 1 is the table's first own column, as column 0 is the selected rowid.
                if (table == "StatsTbl" && c == 1 && v.IsText()) {
                    // The tree's own path: trees in two test folders compare by file name.
                    v = db::Value(std::filesystem::path(v.AsText()).filename().string());
                }
                row += v.IsNull() ? "|null" : (v.IsNumber() ? "|n:" : "|t:") + v.AsText();
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace rw::test
