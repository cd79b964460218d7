// The tree file: two connections (a write waits for the other's lock instead of failing), and
// a tree of an earlier version upgraded in place.
#include "db/Database.h"

#include "db/RecordSet.h"
#include "db/Schema.h"
#include "db/TreeDatabase.h"
#include "db/TreeSettings.h"
#include "support/TestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using rw::db::Database;

TEST(Database, AWriteWaitsWhileAnotherConnectionHoldsTheTree) {
    rw::test::TempDir dir;
    const std::string path = dir.File("tree.rwdb");
    rw::test::MakeDatabase(path);
    auto holder = Database::Open(path);
    auto writer = Database::Open(path);
    holder->BeginTrans();
    holder->Execute("UPDATE StatsTbl SET IndiCnt = 1"); // holds the write lock
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->CommitTrans();
    });
    // Without a busy timeout this fails at once with "database is locked".
    EXPECT_NO_THROW(writer->Execute("UPDATE StatsTbl SET MarrCnt = 2"));
    release.join();
    auto stats = writer->OpenRecordSet("StatsTbl");
    EXPECT_EQ(stats->Number("IndiCnt"), 1);
    EXPECT_EQ(stats->Number("MarrCnt"), 2);
}

} // namespace

namespace {

// A tree as version 1 of the stored format made it: IndiTbl.Occu held 91 characters and
// there was no log of imports.
void MakeVersion1Tree(const std::string& path) {
    rw::test::MakeDatabase(path);
    auto db = Database::Open(path);
    db->Execute("DROP TABLE ImportLog; DROP TABLE Settings; DROP TABLE PersonMarks");
    db->Execute("DROP INDEX \"ix.IndiTbl.Name\"; DROP INDEX \"pk.IndiTbl.RIN\"");
    db->Execute("ALTER TABLE IndiTbl RENAME TO old");
    rw::db::TableDef v1 = rw::db::IndiTblDef();
    v1.fields[5].size = 91;
    db->CreateTable(v1);
    db->Execute("DROP TABLE old");
    db->Execute("INSERT INTO IndiTbl (rowid, RIN, Surname, GivenNames, Occu) VALUES "
                "(7, 1, 'LEE', 'Ann ', 'Miller'), (3, 2, 'LEE', 'Ann ', 'Weaver')");
    db->Execute("PRAGMA user_version=1");
}

TEST(Database, ATreeOfTheFirstVersionIsUpgradedWhenOpenedForWriting) {
    rw::test::TempDir dir;
    const std::string path = dir.File("old.rwdb");
    MakeVersion1Tree(path);
    const std::string unchanged = rw::test::ReadFile(path);

    // Read only: opened as it is, and left as it was.
    rw::db::TreeDatabase reader;
    reader.OpenTables(path, rw::db::OpenFor::Reading);
    EXPECT_EQ(reader.Db().SchemaVersion(), 1);
    reader.Close();
    EXPECT_EQ(rw::test::ReadFile(path), unchanged);

    rw::db::TreeDatabase tree;
    tree.OpenTables(path);
    EXPECT_EQ(tree.Db().SchemaVersion(), rw::db::kSchemaVersion);
    rw::db::RecordSet& indi = *tree.IndiTbl;
    // Every row kept, in the order of its rowid (equal names stay in their order).
    indi.SetIndex("Name");
    EXPECT_EQ(indi.Text("Occu"), "Weaver");
    EXPECT_EQ(indi.GetBookmark(), 3);
    indi.MoveNext();
    EXPECT_EQ(indi.Text("Occu"), "Miller");
    EXPECT_EQ(indi.GetBookmark(), 7);
    indi.Edit();
    indi.SetField("Occu", std::string(200, 'o')); // the field holds any occupation now
    indi.Update();
    EXPECT_NO_THROW(tree.Db().OpenRecordSet("ImportLog"));
    // The settings a tree keeps by name, read as absent until written.
    EXPECT_EQ(rw::db::ReadSetting(tree.Db(), "LastReport"), std::nullopt);
    rw::db::WriteSetting(tree.Db(), "LastReport", "register");
    rw::db::WriteSetting(tree.Db(), "LastReport", "ahnentafel");
    EXPECT_EQ(rw::db::ReadSetting(tree.Db(), "LastReport"), "ahnentafel");
}

TEST(Database, ASecondVersionTreeReadsNoSettingsAndGainsTheLaterTablesWhenWritten) {
    rw::test::TempDir dir;
    const std::string path = dir.File("v2.rwdb");
    rw::test::MakeDatabase(path);
    {
        auto db = Database::Open(path);
        db->Execute("DROP TABLE Settings; DROP TABLE PersonMarks; PRAGMA user_version=2");
    }
    const std::string unchanged = rw::test::ReadFile(path);
    rw::db::TreeDatabase reader;
    reader.OpenTables(path, rw::db::OpenFor::Reading);
    EXPECT_EQ(rw::db::ReadSetting(reader.Db(), "LastReport"), std::nullopt);
    reader.Close();
    EXPECT_EQ(rw::test::ReadFile(path), unchanged);
    rw::db::TreeDatabase tree;
    tree.OpenTables(path);
    EXPECT_EQ(tree.Db().SchemaVersion(), rw::db::kSchemaVersion);
    EXPECT_NO_THROW(rw::db::WriteSetting(tree.Db(), "LastReport", "family"));
    EXPECT_NO_THROW(tree.Db().OpenRecordSet("PersonMarks"));
}

} // namespace
