// Publishing a run: its files are made new in a staging folder and moved into place only when
// the run completed; a failed run leaves the old site and the tree as they were; links, a FIFO
// and the open tree's own file in the output folder.
#include "html/ReportDriver.h"
#include "options/ReportChoice.h"
#include "support/TreeFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rw;
using namespace rw::html;
namespace fs = std::filesystem;

namespace {

class PublishingTest : public ::testing::Test, protected test::TreeFixture {
protected:
    PublishingTest() {
        Indi(1, "Ann", "LEE", "F", {{"BirtDate", "1900"}});
        Indi(2, "Bob", "LEE", "M");
        Indi(3, "Cy", "LEE", "M");
        Fam(10, 2, 1, 1);
        Child(10, 3);
        options = InitialHtmlOptions(2026, OutDir());
        ChooseReportType(options, ReportType::FamilyGroupRecords);
        options.FileMax = "1";
        options.GENDEXList = true;
    }
    ReportOutcome Run(const std::string& date = "today") {
        return GenerateReport(tree, options, {prompter, progress, pump}, date);
    }
    // The message of a failed run: its cause, then the one closing line.
    void ExpectFailure(const std::string& cause) {
        ASSERT_FALSE(prompter.messages.empty());
        const std::string& text = prompter.messages.back().text;
        EXPECT_NE(text.find(cause), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("\r\nThe pages were not changed.")) << text;
    }
    std::string TreeFile() const { return tree.DatabasePath; }

    HtmlOptions options;
    test::ScriptedPrompter prompter;
    NullProgress progress;
    test::ScriptedPump pump;
};

TEST_F(PublishingTest, AFailedRunLeavesTheOldSiteAndTheTreeByteForByte) {
    const struct {
        const char* what;
        std::function<void(HtmlOptions&, const std::string& out)> inject;
        const char* cause;
    } cases[] = {
        {"no individuals per page", [](HtmlOptions& o, const std::string&) { o.FileMax = "0"; },
         "Individuals Per File"},
        // Every page is written before the last file meets a folder of its name.
        {"a folder named like the last file",
         [](HtmlOptions&, const std::string& out) {
             fs::remove(out + "/gendex.txt");
             fs::create_directories(out + "/gendex.txt/x");
         },
         "gendex.txt cannot be put in place: a folder has that name"},
    };
    ASSERT_TRUE(Run("first").completed);
    test::WriteFile(OutDir() + "/fr0042.html", "an old page a completed run would retire");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.inject(options, OutDir());
        // Running numbers the run would store anew, so that a commit would show in the file.
        tree.Db().Execute("UPDATE IndiTbl SET SeqNo = 0");
        const auto site = test::FolderSnapshot(OutDir());
        const std::string treeBytes = test::ReadFile(TreeFile());
        prompter.Expect("Generate HTML");
        const ReportOutcome outcome = Run("second");
        EXPECT_TRUE(outcome.ran);
        EXPECT_FALSE(outcome.completed);
        EXPECT_FALSE(outcome.cancelled);
        ExpectFailure(c.cause);
        EXPECT_EQ(test::FolderSnapshot(OutDir()), site); // no staging folder left either
        EXPECT_EQ(test::ReadFile(TreeFile()), treeBytes);
        options.FileMax = "1";
    }
}

TEST_F(PublishingTest, LinksAndAFifoNamedLikeFilesOfTheRunAreReplacedNeverFollowed) {
    const std::string victimPage = dir.File("victim.html");
    const std::string victimText = dir.File("victim.txt");
    test::WriteFile(victimPage, "not a page");
    test::WriteFile(victimText, "not a gendex file");
    fs::create_directories(dir.File("elsewhere"));
    fs::create_symlink("../victim.html", OutDir() + "/fr0001.html");
    fs::create_symlink("../victim.txt", OutDir() + "/gendex.txt");
    fs::create_symlink("../elsewhere/made.html", OutDir() + "/fr0002.html"); // dangling
    fs::create_symlink("../victim.html", OutDir() + "/fr0009.html");         // an old page: retired
    ASSERT_EQ(::mkfifo((OutDir() + "/frsurn.html").c_str(), 0600), 0);

    ASSERT_TRUE(Run().completed); // opening the FIFO would hang here

    EXPECT_EQ(test::ReadFile(victimPage), "not a page");
    EXPECT_EQ(test::ReadFile(victimText), "not a gendex file");
    EXPECT_TRUE(fs::is_empty(dir.File("elsewhere")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(OutDir() + "/fr0009.html")));
    for (const char* name : {"fr0001.html", "fr0002.html", "gendex.txt", "frsurn.html"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(OutDir() + "/" + name))) << name;
    }
    EXPECT_NE(test::ReadFile(OutDir() + "/fr0001.html").find("Ann LEE"), std::string::npos);
    EXPECT_NE(test::ReadFile(OutDir() + "/gendex.txt").find("fr0001.html|LEE|Ann /LEE/|"),
              std::string::npos);
}

TEST_F(PublishingTest, TheOpenTreeNamedLikeAPageIsNeverReplacedOrRetired) {
    const std::string inFolder = OutDir() + "/fr0004.html";
    tree.Close();
    fs::rename(dir.File("tree.rwdb"), inFolder);
    tree.OpenTables(inFolder);

    // Three pages: the tree's name is an old page's name, and stays.
    ASSERT_TRUE(Run().completed);
    EXPECT_TRUE(test::ReadFile(inFolder).starts_with("SQLite format 3"));
    EXPECT_TRUE(fs::exists(OutDir() + "/fr0003.html"));

    // A fourth page would take the tree's name: refused, nothing changed.
    Indi(4, "Dee", "LEE", "F");
    const auto site = test::FolderSnapshot(OutDir());
    prompter.Expect("Generate HTML");
    EXPECT_FALSE(Run("later").completed);
    ExpectFailure(inFolder + " is the open family tree");
    EXPECT_EQ(test::FolderSnapshot(OutDir()), site);
    EXPECT_EQ(tree.IndiTbl->RecordCount(), 4);
}

} // namespace
