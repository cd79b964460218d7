// The tables of a new database: names, fields in order with their types, indexes, first rows.
#include "db/Schema.h"

#include "db/Database.h"
#include "db/RecordSet.h"
#include "db/TreeDatabase.h"
#include "options/StoredOptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace rw::db;

namespace {

// Builds one space-separated token per field as name:type:length, with the type as its enum's
// integer. The length is non-zero only for Text fields, and a Text size of 0 counts as
// kDefaultTextLength, so a field declared without a size equals one stored at the default length.
// A non-Text field always shows length 0, whatever its size.
std::string Describe(const std::vector<FieldDef>& fields) {
    std::string s;
    for (const FieldDef& f : fields) {
        s +=
            f.name + ":" + std::to_string(static_cast<int>(f.type)) + ":" +
            std::to_string(f.type == FieldType::Text ? (f.size ? f.size : kDefaultTextLength) : 0) +
            " ";
    }
    return s;
}

// Writes each index as its name, its fields in order each followed by a comma, then P if primary
// and U if unique. For example, a primary unique index RIN on field RIN gives "RIN(RIN,)PU".
std::string Describe(const std::vector<IndexDef>& indexes) {
    std::vector<std::string> parts;
    for (const IndexDef& i : indexes) {
        std::string s = i.name + "(";
        for (const auto& f : i.fields) {
            s += f + ",";
        }
        parts.push_back(s + ")" + (i.primary ? "P" : "") + (i.unique ? "U" : ""));
    }
    // Sorting makes the result independent of the order in which a record set reports its indexes,
    // while the order of fields inside one index still counts.
    std::sort(parts.begin(), parts.end());
    std::string all;
    for (const auto& p : parts) {
        all += p + " ";
    }
    return all;
}

TEST(Schema, NewDatabaseHoldsItsTablesAsDefined) {
    rw::test::TempDir dir;
    const std::string path = dir.File("tree.rwdb");
    rw::test::MakeDatabase(path);
    auto db = Database::Open(path);
    std::vector<std::string> expected;
    std::vector<const TableDef*> tables = StoreTables();
    // TableNames is compared below as an ordered list, so the options table's position matters.
    // Inserting at begin() + 5 makes it the sixth expected name.
    tables.insert(tables.begin() + 5, &rw::OptionsDef()); // made between RegiTbl and StatsTbl
    for (const TableDef* def : tables) {
        expected.push_back(def->name);
        auto rs = db->OpenRecordSet(def->name);
        // Tags any failure inside this iteration with the table's name, since a single test walks
        // every table.
        SCOPED_TRACE(def->name);
        EXPECT_EQ(Describe(rs->Fields()), Describe(def->fields));
        EXPECT_EQ(Describe(rs->Indexes()), Describe(def->indexes));
    }
    // Checks the exact order of all tables and that the database holds no table beyond the defined
    // ones.
    EXPECT_EQ(db->TableNames(), expected);

    // The spot checks a reader of the table layout would make.
    auto indi = db->OpenRecordSet("IndiTbl");
    // Fields()[5] is the sixth field in definition order, so inserting a field ahead of it breaks
    // this check.
    EXPECT_EQ(indi->Fields()[5].name, "Occu");
    EXPECT_EQ(indi->Fields()[5].size, rw::db::kDefaultTextLength); // any occupation
    // After sorting, the non-unique Name index on surname then given names comes before the
    // primary unique RIN index.
    EXPECT_EQ(Describe(indi->Indexes()), "Name(Surname,GivenNames,) RIN(RIN,)PU ");
    auto ahnen = db->OpenRecordSet("AhnenTbl");
    EXPECT_EQ(Describe(ahnen->Indexes()), "Seqno(SeqNo,)PU ");
}

// A new database holds exactly one options row and one statistics row; every other table starts
// empty.
TEST(Schema, NewDatabaseHasOneOptionsRowOfDefaultsAndOneStatsRow) {
    rw::test::TempDir dir;
    rw::test::MakeDatabase(dir.File("tree.rwdb"));
    TreeDatabase tree;
    tree.OpenTables(dir.File("tree.rwdb"));
    RecordSet& o = *tree.Options;
    EXPECT_EQ(o.RecordCount(), 1);
    o.MoveFirst();
    const std::vector<std::pair<const char*, std::int64_t>> numbers = {
        {"BGColor", 16777215}, {"FGColor", 0},        {"LKColor", 16711680}, {"ALColor", 255},
        {"VLColor", 16711935}, {"BTColor", 16711680}, {"INColor", 16711680}, {"GNColor", 16711680},
        {"BTFont", 0},         {"INFont", 0},         {"GNFont", 0},         {"InclNotes", 0},
        {"UseBkgnd", 0},       {"UseBanner", 0},      {"UseTitle", 0},       {"UseURLOption", 0},
        {"UseEMailOption", 0}, {"HomeImageSel", 0},   {"HomeTextSel", 1},    {"EMailImageSel", 0},
        {"EMailTextSel", 1}};
    for (const auto& [field, value] : numbers) {
        // The numeric options must be stored values, not nulls that merely read as 0.
        EXPECT_FALSE(o.IsNull(field)) << field;
        EXPECT_EQ(o.Number(field), value) << field;
    }
    for (const char* text : {"BkgndFile", "BannFile", "BannTitle", "HomeImage", "HomeText",
                             "HomeURL", "EMailImage", "EMailText", "EMailAddress"}) {
        // The text options start null rather than as empty strings.
        EXPECT_TRUE(o.IsNull(text)) << text;
    }
    RecordSet& s = *tree.StatsTbl;
    EXPECT_EQ(s.RecordCount(), 1);
    s.MoveFirst();
    // DbName is an empty string that is not null, unlike the options texts above.
    EXPECT_EQ(s.Text("DbName"), "");
    EXPECT_FALSE(s.IsNull("DbName"));
    EXPECT_EQ(s.Number("IndiCnt"), 0);
    EXPECT_EQ(s.Number("MarrCnt"), 0);
    for (RecordSet* rs :
         {tree.IndiTbl.get(), tree.FamTbl.get(), tree.ChildTbl.get(), tree.NotesTbl.get(),
          tree.RegiTbl.get(), tree.AhnenTbl.get(), tree.IndiXRef.get(), tree.FamXRef.get()}) {
        EXPECT_EQ(rs->RecordCount(), 0) << rs->TableName();
    }
}

} // namespace
