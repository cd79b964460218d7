// rootweave-cli and the living: the privacy list and marks, the stored choice through options,
// and generate's flags and warning, end to end through the built program.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace rw::test;

namespace {

// LivingRules.ged: Mia born 2010, Walter born 1990 with a death given without a date, Clara
// born 1850 with RESN confidential, Otto born 1850, Ida born 1950.
class PrivacyCli : public ::testing::Test {
protected:
    // Each test gets a new tree file with LivingRules.ged imported into it, and db_ keeps the path
    // wrapped in single quotes so it stays one argument on the command line that Cli builds.
    PrivacyCli() : db_("'" + dir_.File("tree.rwdb") + "'") {
        MakeDatabase(dir_.File("tree.rwdb"));
        const ProgramRun r =
            Cli("import " + db_ + " '" + std::string(RW_TEST_DATA_DIR) + "/LivingRules.ged'");
        // A failed import is only reported here, so the test still runs and then fails on its own
        // expectations.
        EXPECT_EQ(r.status, 0) << r.err;
    }
    // Each call starts the built program anew, so anything a later call sees must have been saved
    // in the tree file.
    ProgramRun Cli(const std::string& args) { return RunProgram(RW_CLI_PATH, args, dir_); }

    // dir_ must stay declared before db_: members are initialised in declaration order, and db_'s
    // initialiser calls dir_.File.
    TempDir dir_;
    std::string db_;
};

// The list under the stored defaults (Living=show, LivingYears=100), one row per living person
// sorted by surname, with RIN, name, reason and how the pages show them. Clara counts because of
// her RESN, while Ida (1950) and Mia (2010) fall within 100 years. Walter counts as dead because
// his death has no date, and Otto (1850) is too old.
constexpr const char* kShownInFull =
    "3\tClara HIDDEN\tRESN confidential\tshown in full\n"
    "5\tIda MIDDLE\tno death or burial; born 1950\tshown in full\n"
    "1\tMia YOUNG\tno death or burial; born 2010\tshown in full\n"
    "3 of 5 people are treated as living; the pages show them: Show everything (shown in "
    "full).\n";

TEST_F(PrivacyCli, MarksAreAppliedAllOrNothingAndTheListFollowsThem) {
    ProgramRun r = Cli("privacy " + db_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kShownInFull);

    // One unknown RIN among good marks: refused, and the good ones are not kept either.
    const std::string treeBytes = ReadFile(dir_.File("tree.rwdb"));
    // Marks are checked before anything is written: the unknown RIN 99 gives status 2 and no list,
    // and the file keeps every byte, including the two valid marks.
    r = Cli("privacy " + db_ + " --mark-deceased 1 --mark-private 4 --mark-private 99");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "privacy: No individual has RIN 99.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(dir_.File("tree.rwdb")), treeBytes);

    // With Mia (RIN 1) marked deceased, she leaves the list. Otto (RIN 4) joins it with the reason
    // "marked private", so the count stays 3 of 5.
    r = Cli("privacy " + db_ + " --mark-deceased 1 --mark-private 4");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3\tClara HIDDEN\tRESN confidential\tshown in full\n"
                     "5\tIda MIDDLE\tno death or burial; born 1950\tshown in full\n"
                     "4\tOtto OLD\tmarked private\tshown in full\n"
                     "3 of 5 people are treated as living; the pages show them: Show "
                     "everything (shown in full).\n");

    // A RIN given two different marks in one command is refused as a usage error (status 1), not
    // as the lookup failure (status 2) above.
    r = Cli("privacy " + db_ + " --mark-private 1 --clear 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "privacy: RIN 1 is given two different marks.\n");

    // Clearing both marks brings back exactly the list the rules give alone, so a cleared mark
    // leaves nothing behind.
    r = Cli("privacy " + db_ + " --clear 1 --clear 4");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kShownInFull);
}

TEST_F(PrivacyCli, OptionsShowAndSetTheChoiceForTheLiving) {
    ProgramRun r = Cli("options " + db_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("\nEMailAddress=\nLiving=show\nLivingYears=100\nStyle=classic\n"))
        << r.out;

    // The key and value are given in other letter case. They are stored as Living=name-only, so
    // keys match without regard to case and the mode is kept in lower case.
    ASSERT_EQ(Cli("options " + db_ + " living=Name-Only LivingYears=60").status, 0);
    EXPECT_TRUE(
        Cli("options " + db_).out.ends_with("\nLiving=name-only\nLivingYears=60\nStyle=classic\n"));
    // The stored years decide who is living (Ida, born 1950, no longer is), the stored mode
    // how the pages show them.
    EXPECT_EQ(Cli("privacy " + db_).out,
              "3\tClara HIDDEN\tRESN confidential\tname and family links only\n"
              "1\tMia YOUNG\tno death or burial; born 2010\tname and family links only\n"
              "2 of 5 people are treated as living; the pages show them: Name only (name and "
              "family links only).\n");

    // Each refused setting gives its status and message. After each one, the stored choice is
    // still name-only/60, so a command with any refused part saves none of its parts, not even a
    // valid Living value given beside it.
    const struct {
        const char* settings;
        int status;
        const char* err;
    } refused[] = {
        {"Living=all", 1,
         "HTML Output Options: Living takes show, omit-dates, name-only, living or leave-out, "
         "not \"all\"\n"},
        {"Living=show LivingYears=19", 1,
         "HTML Output Options: LivingYears takes a whole number from 20 to 200, not \"19\"\n"},
        {"Living=leave-out UseBanner=1", 2, "Banner Image File: Missing File Name\n"},
    };
    for (const auto& c : refused) {
        r = Cli("options " + db_ + " " + c.settings);
        EXPECT_EQ(r.status, c.status) << c.settings;
        EXPECT_EQ(r.err, c.err) << c.settings;
        EXPECT_TRUE(Cli("options " + db_)
                        .out.ends_with("\nLiving=name-only\nLivingYears=60\nStyle=classic\n"))
            << c.settings;
    }
}

// A batch run that would publish the living says so on stderr and goes on; the flags choose
// for this run alone.
TEST_F(PrivacyCli, GenerateWarnsUnlessTheLivingAreProtected) {
    // The warning under the stored defaults, with the same three people the privacy list counts.
    const std::string warning = "Generate HTML: 3 people in this tree may be living. Their "
                                "details will be published. Add --living name-only to protect "
                                "them.\n";
    const std::string out = dir_.File("out");
    std::filesystem::create_directories(out);
    // Flags for one run each. LEAVE-OUT shows that the mode flag ignores letter case, and
    // --living-years 60 drops Ida and brings the count to 2.
    const struct {
        const char* flags;
        int status;
        std::string err;
    } runs[] = {
        {"", 0, warning},
        {"--living-years 60", 0,
         "Generate HTML: 2 people in this tree may be living. Their details will be published. "
         "Add --living name-only to protect them.\n"},
        {"--living name-only", 0, ""},
        {"--living LEAVE-OUT --living-years 200", 0, ""},
        {"--living hide", 1,
         "--living: \"hide\" is not show, omit-dates, name-only, living or leave-out\n"},
        {"--living-years 201", 1, "--living-years: \"201\" is not a whole number from 20 to 200\n"},
    };
    for (const auto& c : runs) {
        const ProgramRun r =
            Cli("generate " + db_ + " --report family --dir '" + out + "' " + c.flags);
        EXPECT_EQ(r.status, c.status) << c.flags << "\n" << r.err;
        // A refused run only has to start with its message. A run that succeeds must print exactly
        // the expected stderr, which is nothing once the living are protected.
        EXPECT_TRUE(r.err.starts_with(c.err)) << c.flags << "\n" << r.err;
        if (c.status == 0) {
            EXPECT_EQ(r.err, c.err) << c.flags;
        }
    }
    // After every run, the stored options are still the defaults, so the generate flags never
    // write to the tree.
    EXPECT_TRUE(
        Cli("options " + db_).out.ends_with("\nLiving=show\nLivingYears=100\nStyle=classic\n"));
}

} // namespace
