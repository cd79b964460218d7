// rootweave-cli generate and options, end to end through the built program.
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
    EXPECT_EQ(r.out, "First page: " + OutDir() + "/frsurn.html\n");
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
