// rootweave-cli generate and options, end to end through the built program.
#include "db/RecordSet.h"
#include "support/TreeFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;

namespace {

class ReportCli : public ::testing::Test, protected TreeFixture {
protected:
    ReportCli() {
        Indi(1, "Ann", "LEE", "F", {{"BirtDate", "1900"}});
        Indi(2, "Bob", "LEE", "M");
        Fam(1, 2, 1, 1);
        tree.Close(); // the CLI opens the file itself
    }
    ProgramRun Cli(const std::string& args) { return RunProgram(RW_CLI_PATH, args, dir); }
    std::string Db() const { return "'" + dir.File("tree.rwdb") + "'"; }
};

TEST_F(ReportCli, GenerateFamilyGroupRecordsWithTheDialogDefaults) {
    const ProgramRun r = Cli("generate " + Db() + " --report family --dir '" + OutDir() +
                             "' --gendex --date 'Saturday, December 12, 2026'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "4 pages were written to " + OutDir() + ".\nFirst page: " + OutDir() +
                         "/frsurn.html\n");
    const std::string page = ReadFile(OutDir() + "/fr0001.html");
    EXPECT_NE(page.find("<CENTER><FONT COLOR=#0000FF>Family Group Records for </FONT></CENTER>"),
              std::string::npos);
    EXPECT_NE(page.find("Last Updated Saturday, December 12, 2026"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(OutDir() + "/frindx.html"));
    EXPECT_TRUE(std::filesystem::exists(OutDir() + "/gendex.txt"));
    EXPECT_TRUE(BrokenLinks(OutDir()).empty());
}

TEST_F(ReportCli, GenerateRefusals) {
    const struct {
        std::string args;
        int status;
        std::string err;
    } cases[] = {
        {"--report family --prefix 1x", 2, "File Prefix: Invalid File Prefix"},
        {"--report family --no-surnames --per-file 0", 2, "Individuals Per File"},
        {"--report ahnentafel --start 99", 2, "There is no individual with RIN 99"},
        {"--report family --ext txt", 1, ""},
        {"--report nonsense", 1, ""},
    };
    for (const auto& c : cases) {
        const ProgramRun r = Cli("generate " + Db() + " --dir '" + OutDir() + "' " + c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\n" << r.err;
    }
    const ProgramRun missingDir = Cli("generate " + Db() + " --report family --dir /no/such/dir");
    EXPECT_EQ(missingDir.status, 2);
    EXPECT_NE(missingDir.err.find("Directory Path: Invalid Path for HTML Code"), std::string::npos);
}

// The reports that start from a person never start from one the user did not name: without
// --start, and with no start person remembered by the tree, generate is a usage error naming
// the flag, and writes nothing. A run that had one leaves it remembered for the next.
TEST_F(ReportCli, StartIsRequiredUnlessTheTreeRemembersOne) {
    const struct {
        const char* report;
        const char* caption;
    } reports[] = {{"descendancy", "descendancy list"},
                   {"register", "register"},
                   {"ahnentafel", "ahnentafel"}};
    for (const auto& c : reports) {
        const ProgramRun r =
            Cli("generate " + Db() + " --report " + c.report + " --dir '" + OutDir() + "'");
        EXPECT_EQ(r.status, 1) << c.report;
        EXPECT_NE(r.err.find(std::string("--start RIN is required for the ") + c.caption + ":"),
                  std::string::npos)
            << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(OutDir()));
    ASSERT_EQ(Cli("generate " + Db() + " --report family --dir '" + OutDir() + "'").status, 0);

    ASSERT_EQ(
        Cli("generate " + Db() + " --report ahnentafel --start 1 --dir '" + OutDir() + "'").status,
        0);
    // The remembered start person stands in for --start: the same pages as with the flag.
    const std::string named = dir.File("named");
    std::filesystem::create_directories(named);
    const ProgramRun again =
        Cli("generate " + Db() + " --report descendancy --date d --dir '" + OutDir() + "'");
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_EQ(
        Cli("generate " + Db() + " --report descendancy --date d --start 1 --dir '" + named + "'")
            .status,
        0);
    EXPECT_EQ(ReadFile(OutDir() + "/dl0001.html"), ReadFile(named + "/dl0001.html"));
    EXPECT_NE(ReadFile(named + "/dl0001.html").find("Ann"), std::string::npos);

    // Once that person is gone, the flag is required again.
    tree.OpenTables(dir.File("tree.rwdb"));
    Current(1);
    tree.IndiTbl->Delete();
    tree.Close();
    EXPECT_EQ(Cli("generate " + Db() + " --report descendancy --dir '" + OutDir() + "'").status, 1);
}

// A write that fails for real at the last page: the run goes on under a limit on the size
// of any file it writes (SIGXFSZ ignored, so the write fails with EFBIG). The limit lets the
// tree's journal and the first pages through; the last page carries a long note.
TEST_F(ReportCli, AWriteFailingAtTheLastPageLeavesTheOldSiteAndTheTree) {
    tree.OpenTables(dir.File("tree.rwdb"));
    Indi(3, "Cy", "LEE", "M");
    std::string note;
    while (note.size() < 150000) {
        note += "A long story told again and again. ";
    }
    Note(3, note);
    tree.Close();
    const std::string limited = dir.File("limited.sh");
    WriteFile(limited,
              "#!/bin/sh\nulimit -f \"$1\" || exit 99\nshift\ntrap '' XFSZ\nexec \"$@\"\n");
    std::filesystem::permissions(limited, std::filesystem::perms::owner_all);
    const std::string generate = "'" + std::string(RW_CLI_PATH) + "' generate " + Db() +
                                 " --report family --per-file 1 --no-surnames --notes --dir '" +
                                 OutDir() + "'";
    ASSERT_EQ(Cli("generate " + Db() + " --report family --per-file 1 --no-surnames --notes " +
                  "--dir '" + OutDir() + "' --date first")
                  .status,
              0);
    WriteFile(OutDir() + "/fr0042.html", "an old page a completed run would retire");
    // Running numbers the run would store anew, so that a commit would show in the file.
    tree.OpenTables(dir.File("tree.rwdb"));
    tree.Db().Execute("UPDATE IndiTbl SET SeqNo = 0");
    tree.Close();
    const auto site = FolderSnapshot(OutDir());
    const std::string treeBytes = ReadFile(dir.File("tree.rwdb"));
    ASSERT_GT(site.at("fr0003.html").size(), 128U * 1024);
    ASSERT_LT(site.at("fr0002.html").size(), 64U * 1024);

    const ProgramRun r = RunProgram(limited, "128 " + generate + " --date second", dir);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("Generate HTML: The file " + OutDir() +
                         "/fr0003.html could not be written: the file is larger than the "
                         "system allows."),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("The pages were not changed."), std::string::npos) << r.err;
    EXPECT_EQ(FolderSnapshot(OutDir()), site);
    EXPECT_EQ(ReadFile(dir.File("tree.rwdb")), treeBytes);
    EXPECT_FALSE(std::filesystem::exists(dir.File("tree.rwdb-journal")));

    // Without the limit the same run publishes, and retires the page it did not write.
    ASSERT_EQ(RunProgram(limited, "unlimited " + generate + " --date second", dir).status, 0);
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr0042.html"));
    EXPECT_NE(ReadFile(OutDir() + "/fr0001.html").find("Last Updated second"), std::string::npos);
}

TEST_F(ReportCli, OptionsShowAndSetWithTheApplyRules) {
    ProgramRun r = Cli("options " + Db());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("BGColor=16777215\n"), std::string::npos);
    EXPECT_NE(r.out.find("BannTitle=\n"), std::string::npos);

    r = Cli("options " + Db() + " UseTitle=1 BannTitle='The Lee Family' bgcolor=255");
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli("options " + Db());
    EXPECT_NE(r.out.find("UseTitle=1\nBannTitle=The Lee Family\nBGColor=255\n"), std::string::npos)
        << r.out;

    r = Cli("options " + Db() + " UseBanner=1 BGColor=0"); // a failed check saves nothing
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Banner Image File: Missing File Name"), std::string::npos);
    EXPECT_NE(Cli("options " + Db()).out.find("BGColor=255\n"), std::string::npos);

    // An address set while its option is off, then cleared: cleared in the tree.
    ASSERT_EQ(Cli("options " + Db() + " \"EMailAddress=o'brien@example.com\"").status, 0);
    EXPECT_NE(Cli("options " + Db()).out.find("EMailAddress=o'brien@example.com\n"),
              std::string::npos);
    ASSERT_EQ(Cli("options " + Db() + " EMailAddress=").status, 0);
    EXPECT_NE(Cli("options " + Db()).out.find("EMailAddress=\n"), std::string::npos);
    EXPECT_NE(Cli("options " + Db()).out.find("BannTitle=The Lee Family\n"), std::string::npos);

    r = Cli("options " + Db() + " UseURLOption=1 HomeText='<Home>' 'HomeURL=javascript:alert(1)'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Home Page URL: the address must start with http:// or https://"),
              std::string::npos)
        << r.err;

    for (const char* bad : {"Bogus=1", "BTFont=9", "UseTitle"}) {
        EXPECT_EQ(Cli("options " + Db() + " " + std::string(bad)).status, 1) << bad;
    }
}

} // namespace
