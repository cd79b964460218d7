// Two connections to one tree: a write waits for the other's lock instead of failing.
#include "db/Database.h"

#include "db/RecordSet.h"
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
