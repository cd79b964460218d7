// rootweave-cli end to end through its built path: exit statuses, outputs, refusals.
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace rw::test;

namespace {

// The callers wrap paths in single quotes where they may hold a space, as in "family tree.rwdb".
ProgramRun RunCli(const TempDir& dir, const std::string& args) {
    return RunProgram(RW_CLI_PATH, args, dir);
}

TEST(Cli, NewThenStats) {
    TempDir dir;
    const std::string db = dir.File("family tree.rwdb");
    ProgramRun r = RunCli(dir, "new '" + db + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunCli(dir, "stats '" + db + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // A fresh tree reports an empty Database line and zero individuals and families.
    EXPECT_EQ(r.out, "Database: \nIndividuals: 0\nFamilies: 0\n");
}

TEST(Cli, NewRefusesAnExistingFileUnlessForced) {
    TempDir dir;
    const std::string db = dir.File("t.rwdb");
    WriteFile(db, "precious");
    ProgramRun r = RunCli(dir, "new " + db);
    // Refusal has exit status 2, and the old content stays byte for byte. --force then replaces it
    // with a tree that stats can open.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Already Exists"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(db), "precious");
    r = RunCli(dir, "new --force " + db);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(RunCli(dir, "stats " + db).status, 0);
}

TEST(Cli, FailuresAndUsage) {
    TempDir dir;
    WriteFile(dir.File("letter.rwdb"), "Dear Ann,");
    const struct {
        std::string args;
        int status;
        std::string errPart;
    } cases[] = {
        {"stats " + dir.File("missing.rwdb"), 2, "Database does not exist"},
        {"stats " + dir.File("letter.rwdb"), 2,
         "stats: '" + dir.File("letter.rwdb") +
             "' is not a Rootweave tree.\nIf this is a GEDCOM file, create a tree with New and "
             "import it.\n"},
        {"new " + dir.File("no/such/dir.rwdb"), 2, "While Creating Main Database"},
        {"", 1, ""},
        {"frobnicate", 1, ""},
        {"stats", 1, ""},
    };
    // Usage mistakes (no command, an unknown command, a missing argument) expect status 1.
    // Failures on a named file expect status 2.
    for (const auto& c : cases) {
        const ProgramRun r = RunCli(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.args << "\n" << r.err;
    }
    // The failed stats on a missing tree must not create that file.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.rwdb")));
    // --help exits 0 and names the stats command on standard output.
    const ProgramRun help = RunCli(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("stats"), std::string::npos);
}

} // namespace
