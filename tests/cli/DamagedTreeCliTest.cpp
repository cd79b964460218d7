// rootweave-cli on tree files it must not change: damaged trees, SQLite files of other programs
// with their journals, files it may not write and a disk that fills. Every command refuses
// with a message naming the cause, exit status 2, and leaves every file byte for byte as it
// was.
#include "db/Collation.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <unistd.h>

using namespace rw::test;

namespace {

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

std::string Fixture(const std::string& name) {
    return Quoted(std::string(RW_TEST_DATA_DIR) + "/" + name);
}

// Runs statements on a file with the store's text collation, as the program's own connection
// would, so that the indexes of text columns can be written.
void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    rw::db::RegisterTextCollation(db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Every command a tree file can be given, each with what it needs beside the tree.
std::vector<std::string> Commands(const TempDir& dir, const std::string& db) {
    const std::string out = Quoted(dir.File("out"));
    std::vector<std::string> commands = {
        "stats " + db, "list " + db, "options " + db, "options " + db + " UseTitle=1",
        "import " + db + " " + Fixture("ChildNamedBeforeItsRecord.ged")};
    for (const char* report : {"descendancy", "register", "family", "ahnentafel"}) {
        commands.push_back("generate " + db + " --report " + report + " --dir " + out +
                           " --start 1");
    }
    return commands;
}

class DamagedTreeCli : public ::testing::Test {
protected:
    DamagedTreeCli() {
        std::filesystem::create_directories(dir_.File("out"));
        const std::string tree = Quoted(dir_.File("good.rwdb"));
        EXPECT_EQ(Cli("new " + tree).status, 0);
        EXPECT_EQ(Cli("import " + tree + " " + Fixture("ThreePeopleTwoFamilies.ged")).status, 0);
    }
    ProgramRun Cli(const std::string& args) { return RunProgram(RW_CLI_PATH, args, dir_); }

    // The files of a tree, each with its content, to compare after a command.
    static std::map<std::string, std::string> Snapshot(const std::string& path) {
        std::map<std::string, std::string> files;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            if (std::filesystem::exists(path + suffix)) {
                files[path + suffix] = ReadFile(path + suffix);
            }
        }
        return files;
    }

    // Runs every command on path: each must fail with a message holding expected, and leave
    // the file and whatever lies beside it as it was.
    void EveryCommandRefuses(const std::string& path, const std::string& expected) {
        const auto before = Snapshot(path);
        for (const std::string& command : Commands(dir_, Quoted(path))) {
            SCOPED_TRACE(command);
            const ProgramRun r = Cli(command);
            EXPECT_EQ(r.status, 2) << r.err;
            const std::string name = command.substr(0, command.find(' '));
            EXPECT_TRUE(r.err.starts_with(name + ": ")) << r.err;
            EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(Snapshot(path) == before) << "the file changed";
        }
        EXPECT_TRUE(std::filesystem::is_empty(dir_.File("out")));
    }

    TempDir dir_;
};

TEST_F(DamagedTreeCli, EveryShapeOfDamageIsNamedAndNothingChanges) {
    const struct {
        const char* shape;
        std::string sql;
        std::string message;
    } cases[] = {
        {"index naming a column that does not exist",
         "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql='CREATE INDEX "
         "\"ix.FamTbl.HRIN\" ON \"FamTbl\" (\"Husband\", \"MarrNo\")' WHERE "
         "name='ix.FamTbl.HRIN';",
         "index HRIN of FamTbl names a column that does not exist"},
        {"index on an expression",
         "DROP INDEX \"ix.FamTbl.HRIN\"; CREATE INDEX \"ix.FamTbl.HRIN\" ON FamTbl (Husb + 0, "
         "MarrNo);",
         "index HRIN of FamTbl names a column that does not exist (an expression)"},
        {"extra index on an expression",
         "CREATE INDEX \"ix.IndiTbl.Odd\" ON IndiTbl (length(Surname));",
         "index Odd of IndiTbl names a column that does not exist (an expression)"},
        {"renamed column", "ALTER TABLE FamTbl RENAME COLUMN Husb TO Husband;",
         "column Husb of FamTbl is missing"},
        {"column of another kind",
         "DROP INDEX \"ix.NotesTbl.Notes\"; ALTER TABLE NotesTbl RENAME TO Old; CREATE TABLE "
         "NotesTbl (RIN TEXT(9), Notes "
         "MEMOTEXT); CREATE INDEX \"ix.NotesTbl.Notes\" ON NotesTbl (RIN); DROP TABLE Old;",
         "column RIN of NotesTbl holds a text, not a 32-bit number"},
        {"missing index", "DROP INDEX \"ix.IndiTbl.Name\";", "index Name of IndiTbl is missing"},
        {"renamed index",
         "DROP INDEX \"ix.FamTbl.HRIN\"; CREATE INDEX \"ix.FamTbl.Husband\" ON FamTbl (Husb, "
         "MarrNo);",
         "index HRIN of FamTbl is missing"},
        {"index on other columns",
         "DROP INDEX \"ix.FamTbl.WRIN\"; CREATE INDEX \"ix.FamTbl.WRIN\" ON FamTbl (Wife);",
         "index WRIN of FamTbl is not on Wife, MarrNo"},
        {"missing table", "DROP TABLE NotesTbl;", "table NotesTbl is missing"},
        {"empty Options", "DELETE FROM Options;", "table Options holds no record"},
        {"empty StatsTbl", "DELETE FROM StatsTbl;", "table StatsTbl holds no record"},
        {"text in a number column", "UPDATE IndiTbl SET SeqNo = 'abc' WHERE RIN = 2;",
         "record 2 of IndiTbl holds 'abc' in SeqNo, not a 32-bit number"},
        {"fraction in a number column", "UPDATE FamTbl SET Husb = 1.5 WHERE MRIN = 1;",
         "record 1 of FamTbl holds '1.5' in Husb, not a 32-bit number"},
        {"number out of range", "UPDATE FamTbl SET MarrNo = 70000 WHERE MRIN = 2;",
         "record 2 of FamTbl holds '70000' in MarrNo, not a 16-bit number"},
        {"text in a number option", "UPDATE Options SET BTFont = 'big';",
         "record 1 of Options holds 'big' in BTFont, not a 16-bit number"},
        {"option column of a foreign type", "ALTER TABLE Options ADD COLUMN Extra INTEGER;",
         "column Extra of Options is of a type this program does not make (INTEGER)"},
        {"record without its number", "UPDATE ChildTbl SET RIN = NULL WHERE rowid = 1;",
         "record 1 of ChildTbl has no RIN"},
        {"family number used twice", "UPDATE FamTbl SET MRIN = 1;",
         "MRIN 1 is used by more than one record of FamTbl"},
        {"person number used twice",
         "DROP INDEX \"pk.IndiTbl.RIN\"; CREATE INDEX \"pk.IndiTbl.RIN\" ON IndiTbl (RIN); "
         "UPDATE IndiTbl SET RIN = 1 WHERE RIN = 3;",
         "RIN 1 is used by more than one record of IndiTbl"},
        {"unique index made plain",
         "DROP INDEX \"pk.IndiTbl.RIN\"; CREATE INDEX \"pk.IndiTbl.RIN\" ON IndiTbl (RIN);",
         "index RIN of IndiTbl does not keep its keys unique"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::string path = dir_.File("damaged.rwdb");
        std::filesystem::copy_file(dir_.File("good.rwdb"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        Sql(path, c.sql);
        EveryCommandRefuses(path, "The tree file is damaged: " + c.message);
    }
}

// Another program's SQLite file in WAL mode with its -wal and -shm files, kept by copying them
// while its connection is open; and one with a hot journal, copied in the middle of a write.
TEST_F(DamagedTreeCli, AnotherProgramsFileAndItsJournalsStayUntouched) {
    const std::string wal = dir_.File("notes.db");
    const std::string journal = dir_.File("ledger.db");
    {
        const std::string live = dir_.File("live.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE IndiTbl (RIN, Surname); "
                     "INSERT INTO IndiTbl VALUES (1, 'LEE');",
                     nullptr, nullptr, nullptr);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::copy_file(live + suffix, wal + suffix);
        }
        sqlite3_close(db);
    }
    {
        const std::string live = dir_.File("live2.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db,
                     "CREATE TABLE Ledger (n); INSERT INTO Ledger VALUES (1); "
                     "PRAGMA cache_size=1; BEGIN; "
                     "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < "
                     "2000) INSERT INTO Ledger SELECT randomblob(200) FROM c;",
                     nullptr, nullptr, nullptr);
        ASSERT_TRUE(std::filesystem::exists(live + "-journal"));
        for (const char* suffix : {"", "-journal"}) {
            std::filesystem::copy_file(live + suffix, journal + suffix);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const std::string& path : {wal, journal}) {
        SCOPED_TRACE(path);
        EveryCommandRefuses(path, "'" + path +
                                      "' is not a Rootweave tree.\nIf this is a GEDCOM file, "
                                      "create a tree with New and import it.");
        const ProgramRun r = Cli("new " + Quoted(path));
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(std::filesystem::exists(path + (path == wal ? "-wal" : "-journal")));
    }
}

TEST_F(DamagedTreeCli, MessagesNameTheCause) {
    const std::string tree = dir_.File("good.rwdb");
    const std::string db = Quoted(tree);
    // Enough people that the import must grow the file.
    std::string people = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 400; ++i) {
        people += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person " + std::to_string(i) +
                  " /Many/\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Somewhere far away\n";
    }
    WriteFile(dir_.File("many.ged"), people + "0 TRLR\n");
    const std::string import = "import " + db + " " + Quoted(dir_.File("many.ged"));
    const auto before = ReadFile(tree);

    // A file-size limit of the tree's size: the import cannot grow the file.
    const auto size = std::filesystem::file_size(tree);
    ProgramRun r = RunProgram("/bin/sh",
                              "-c \"ulimit -f " + std::to_string(size / 512) + "; exec '" +
                                  std::string(RW_CLI_PATH) + "' " + import + "\"",
                              dir_);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("The disk is full"), std::string::npos) << r.err;
    EXPECT_TRUE(ReadFile(tree) == before) << "the tree changed";
    EXPECT_FALSE(std::filesystem::exists(tree + "-journal"));

    // No permission to write the file, then its folder: refused at open, reading still works.
    // The superuser may write anything, so the commands then run as the user nobody.
    namespace fs = std::filesystem;
    const bool root = geteuid() == 0;
    if (root && !fs::exists("/usr/bin/setpriv")) {
        GTEST_SKIP() << "no setpriv to run as an ordinary user";
    }
    const auto asOrdinaryUser = [&](const std::string& args) {
        return root ? RunProgram("/usr/bin/setpriv",
                                 "--reuid=65534 --regid=65534 --clear-groups '" +
                                     std::string(RW_CLI_PATH) + "' " + args,
                                 dir_)
                    : Cli(args);
    };
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms folder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir_.Path(), folder);
    fs::permissions(tree, readable);
    r = asOrdinaryUser(import);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("import: Permission denied: the tree file '" + tree + "' is read-only."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(asOrdinaryUser("stats " + db).status, 0);

    // The file writable by everyone, its folder by its owner only.
    fs::permissions(tree, fs::perms::all);
    if (!root) {
        fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    r = asOrdinaryUser("options " + db + " UseTitle=1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("options: Permission denied: the folder '" + dir_.Path().string() +
                         "' of the tree file cannot be written."),
              std::string::npos)
        << r.err;
    fs::permissions(dir_.Path(), fs::perms::owner_all);
    EXPECT_TRUE(ReadFile(tree) == before) << "the tree changed";
}

TEST_F(DamagedTreeCli, AFailedNewLeavesNoFile) {
    // A file-size limit below an empty tree's size: New fails part way and removes its file.
    const std::string path = dir_.File("new.rwdb");
    const ProgramRun r = RunProgram(
        "/bin/sh", "-c \"ulimit -f 8; exec '" + std::string(RW_CLI_PATH) + "' new '" + path + "'\"",
        dir_);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("The disk is full"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
