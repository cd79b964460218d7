// rootweave-cli import and list, end to end through the built program.
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace rw::test;

namespace {

class ImportCli : public ::testing::Test {
protected:
    // dir_ is declared before db_, so it is already constructed when db_'s initializer calls
    // dir_.File. db_ keeps the path in single quotes because it holds a space.
    ImportCli() : db_("'" + dir_.File("family tree.rwdb") + "'") {
        MakeDatabase(dir_.File("family tree.rwdb"));
    }
    ProgramRun Cli(const std::string& args) { return RunProgram(RW_CLI_PATH, args, dir_); }
    static std::string Fixture(const std::string& name) {
        return "'" + std::string(RW_TEST_DATA_DIR) + "/" + name + "'";
    }

    TempDir dir_;
    std::string db_;
};

TEST_F(ImportCli, ImportsEachFileThenListsByName) {
    // Both files go in one run, and each gets its own summary line.
    ProgramRun r = Cli("import " + db_ + " " + Fixture("ThreePeopleTwoFamilies.ged") + " " +
                       Fixture("ChildNamedBeforeItsRecord.ged"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("ThreePeopleTwoFamilies.ged: 3 individuals, 2 families added in "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ChildNamedBeforeItsRecord.ged: 3 individuals, 1 family added in "),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, ""); // no terminal on stderr: no progress bar

    r = Cli("list " + db_);
    ASSERT_EQ(r.status, 0) << r.err;
    // Columns are RIN, surname, given name and suffix, separated by tabs, ordered by surname and
    // then given name. The second file's people take RINs 4 to 6 after the first file's 1 to 3.
    EXPECT_EQ(r.out, "4\tEARLY\tAdam\t\n"
                     "5\tEARLY\tBeth\t\n"
                     "2\tKELLER\tAnna\t\n"
                     "6\tLATE\tCarl\t\n"
                     "1\tMÜLLER\tHans\t\n"
                     "3\tMÜLLER\tJakob\tJr.\n");

    r = Cli("stats " + db_);
    // The totals are 3 + 3 individuals and 2 + 1 families.
    EXPECT_NE(r.out.find("Individuals: 6\nFamilies: 3"), std::string::npos) << r.out;
}

TEST_F(ImportCli, FailedImportLeavesTheDatabaseUnchanged) {
    ASSERT_EQ(Cli("import " + db_ + " " + Fixture("ThreePeopleTwoFamilies.ged")).status, 0);
    const std::string before = Cli("list " + db_).out;
    const std::string dbFile = ReadFile(dir_.File("family tree.rwdb"));

    // A picture chosen by mistake, then a file after it.
    WriteFile(dir_.File("photo.ged"), "\xFF\xD8\xFF\xE0 JFIF picture bytes");
    ProgramRun r = Cli("import " + db_ + " '" + dir_.File("photo.ged") + "' " +
                       Fixture("ChildNamedBeforeItsRecord.ged"));
    // The first bad file stops the whole command, so the file after it is not imported. The tree
    // file stays byte for byte the same.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("photo.ged is not a GEDCOM file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("photo.ged: not imported; the database is unchanged"), std::string::npos)
        << r.err;
    EXPECT_EQ(Cli("list " + db_).out, before); // and the file after it was not imported either
    EXPECT_EQ(ReadFile(dir_.File("family tree.rwdb")), dbFile);

    // A GEDCOM path that does not exist reports the read error along with the system's message.
    r = Cli("import " + db_ + " '" + dir_.File("absent.ged") + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Load GEDCOM: Error in ReadGED\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
}

TEST_F(ImportCli, MissingDatabaseAndUsage) {
    const std::string missing = "'" + dir_.File("missing.rwdb") + "'";
    const struct {
        std::string args;
        int status;
        std::string errPart;
    } cases[] = {
        {"import " + missing + " " + Fixture("ThreePeopleTwoFamilies.ged"), 2,
         "Database does not exist"},
        {"list " + missing, 2, "Database does not exist"},
        {"import " + db_, 1, "FILE is required"},
        {"list", 1, "DB is required"},
    };
    // A missing tree gives status 2, and missing arguments give status 1 with the name of the
    // required argument.
    for (const auto& c : cases) {
        const ProgramRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.args << "\n" << r.err;
    }
    // Neither import nor list creates a tree that is not there.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("missing.rwdb")));
}

} // namespace
