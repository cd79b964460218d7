// Creating, opening and closing a database file: the steps and their progress, cancel,
// failures, and files Open must refuse without touching them.
#include "db/Database.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "options/CreateTree.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace rw::db;
using namespace rw::test;

namespace {

TEST(CreateFiles, RunsFourteenProgressValuesAndPumpsAfterEachStep) {
    TempDir dir;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    ScriptedPump pump;
    // CreateTree takes its prompter, progress and pump together in one brace list. On success it
    // shows no message.
    ASSERT_EQ(rw::CreateTree(dir.File("a.rwdb"), {prompter, progress, pump}),
              CreateOutcome::Created);
    EXPECT_EQ(progress.texts, std::vector<std::string>{"Creating " + dir.File("a.rwdb")});
    EXPECT_EQ(progress.rangeMin, 0);
    EXPECT_EQ(progress.rangeMax, 14);
    EXPECT_EQ(progress.values,
              (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(pump.calls, 14); // once before the first step, once after each of the thirteen
    EXPECT_TRUE(prompter.messages.empty());
    TreeDatabase tree;
    // The new file opens with OpenTables, so creation leaves a complete tree and not just a file.
    EXPECT_NO_THROW(tree.OpenTables(dir.File("a.rwdb")));
}

TEST(CreateFiles, CancelBetweenStepsLeavesNoFileBehind) {
    TempDir dir;
    const std::string path = dir.File("c.rwdb");
    ScriptedPrompter prompter;
    RecordingProgress progress;
    ScriptedPump pump;
    // onPump gets the number of the call. Cancel is set on the fourth pump, and progress stops at
    // 3, so no further step runs once the pump reports cancel.
    pump.onPump = [&](int call) {
        if (call == 4) {
            pump.SetCancelled(true); // Cancel clicked while "ChildTbl" was being made
        }
    };
    EXPECT_EQ(rw::CreateTree(path, {prompter, progress, pump}), CreateOutcome::Cancelled);
    EXPECT_EQ(progress.values.back(), 3); // no step after it ran
    // A cancelled creation removes the partly made file, and it is not treated as a failure, so no
    // message is shown.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(CreateFiles, FailureNamesTheStepThePathAndTheCause) {
    TempDir dir;
    // The folder does not exist, so the first file step fails. Progress and pump do nothing here
    // because only the message is checked.
    const std::string path = dir.File("missing-folder/x.rwdb");
    ScriptedPrompter prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    prompter.Expect("Contact Support");
    EXPECT_EQ(rw::CreateTree(path, {prompter, progress, pump}), CreateOutcome::Failed);
    ASSERT_EQ(prompter.messages.size(), 1U);
    const ShownMessage& m = prompter.messages[0];
    EXPECT_EQ(m.icon, rw::MessageIcon::Critical);
    EXPECT_EQ(m.title, "Contact Support");
    EXPECT_TRUE(m.text.starts_with("Error ")) << m.text;
    // The message gives the error, the step and the path on lines joined by CRLF. It ends with the
    // system's text for the cause in parentheses.
    EXPECT_NE(m.text.find(" has occurred\r\nWhile Creating Main Database\r\n" + path + "\r\n"),
              std::string::npos)
        << m.text;
    EXPECT_TRUE(m.text.ends_with("(No such file or directory).")) << m.text;
}

TEST(OpenTables, RefusesFilesThatAreNotOurDatabasesAndLeavesThemUntouched) {
    TempDir dir;
    const std::string text = dir.File("notes.rwdb");
    WriteFile(text, "This is a letter from aunt Mary, not a family tree.\n");
    const std::string foreign = dir.File("foreign.rwdb");
    {
        // This file is built with the SQLite library directly, so it has a table with one of the
        // tree's names but none of the rest of a tree's tables.
        sqlite3* db = nullptr;
        sqlite3_open(foreign.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE IndiTbl (x); INSERT INTO IndiTbl VALUES (1);", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string empty = dir.File("empty.rwdb");
    // SQLite would open an empty file as a new database, so this one is refused only because of
    // what is missing from it, and it must still have zero bytes afterwards.
    WriteFile(empty, "");
    for (const std::string& path : {text, foreign, empty}) {
        SCOPED_TRACE(path);
        const std::string before = ReadFile(path);
        TreeDatabase tree;
        EXPECT_THROW(tree.OpenTables(path), StoreError);
        EXPECT_FALSE(tree.IsOpen());
        EXPECT_EQ(ReadFile(path), before);
    }
    const std::string missing = dir.File("missing.rwdb");
    TreeDatabase tree;
    // A missing file is refused with its own error number.
    try {
        tree.OpenTables(missing);
        FAIL() << "a missing file was opened";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Number(), kErrFileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(missing)); // Open never creates a file
}

TEST(OpenTables, CloseReleasesTheFileAndKeepsItsData) {
    TempDir dir;
    const std::string path = dir.File("t.rwdb");
    MakeDatabase(path);
    TreeDatabase tree;
    tree.OpenTables(path);
    // One row is written through AddNew, SetField and Update, so reopening has something to count.
    tree.IndiTbl->AddNew();
    tree.IndiTbl->SetField("RIN", 1);
    tree.IndiTbl->Update();
    tree.Close();
    EXPECT_FALSE(tree.IsOpen());
    EXPECT_EQ(tree.DatabasePath, path); // the path stays set after Close
    tree.OpenTables(path);
    EXPECT_EQ(tree.IndiTbl->RecordCount(), 1);
}

TEST(CreateDatabase, RefusesToCreateOverAnExistingFile) {
    TempDir dir;
    const std::string path = dir.File("x.rwdb");
    WriteFile(path, "keep me");
    // Create checks that the path does not exist before writing, and the existing bytes stay as
    // they were.
    EXPECT_THROW(Database::Create(path), StoreError);
    EXPECT_EQ(ReadFile(path), "keep me");
}

} // namespace
