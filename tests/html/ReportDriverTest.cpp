// The report driver: narrow deletion of old pages, the first page of a run, what a completed
// run keeps in the tree and says, and the progress bar of every report type.
#include "html/ReportDriver.h"

#include "db/TreeSettings.h"
#include "options/ReportChoice.h"
#include "support/TreeFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

using namespace rw;
using namespace rw::html;

namespace {

// Each test starts from a tree holding one individual, with options set for family group records
// written to the fixture's output folder.
class ReportDriverTest : public ::testing::Test, protected test::TreeFixture {
protected:
    ReportDriverTest() {
        Indi(1, "Ann", "LEE", "F");
        // The year 2026 and the output folder seed the initial options, and the report type is
        // then chosen on top of them.
        options = InitialHtmlOptions(2026, OutDir());
        ChooseReportType(options, ReportType::FamilyGroupRecords);
    }
    ReportOutcome Run() {
        // Runs the driver with the fixture's prompter, progress and pump, so a test scripts
        // prompts and cancellation through those members; "today" is passed as the date text.
        return GenerateReport(tree, options, {prompter, progress, pump}, "today");
    }
    HtmlOptions options;
    test::ScriptedPrompter prompter;
    NullProgress progress;
    test::ScriptedPump pump;
};

TEST_F(ReportDriverTest, DeletesOnlyThePagesThisProgramWrites) {
    // Names the driver must replace or remove: fr with four or five digits and .html, plus the
    // surname and index pages.
    const std::vector<std::string> old = {"fr0001.html", "fr0007.html", "fr12345.html",
                                          "frsurn.html", "frindx.html"};
    // Each kept name differs from the deleted pattern in one detail: two digits, the .htm
    // extension, a word after the prefix, another name, or a suffix added after .html.
    const std::vector<std::string> kept = {"fr01.html",    "fr0001.htm", "frnotes.html",
                                           "friends.html", "about.html", "fr0001.html.bak"};
    for (const auto& name : old) {
        test::WriteFile(OutDir() + "/" + name, "old");
    }
    for (const auto& name : kept) {
        test::WriteFile(OutDir() + "/" + name, "mine");
    }
    ASSERT_TRUE(Run().completed);
    for (const auto& name : kept) {
        EXPECT_EQ(test::ReadFile(OutDir() + "/" + name), "mine") << name;
    }
    // With only one individual the run writes no fr0007 or fr12345 page, so their absence shows
    // the old files were deleted.
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr0007.html"));
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr12345.html"));
    EXPECT_NE(test::ReadFile(OutDir() + "/fr0001.html"), "old"); // written anew
}

TEST_F(ReportDriverTest, ACompletedRunKeepsWhatItPublishedAndSaysHowManyPages) {
    options.GENDEXList = true;
    const ReportOutcome outcome = Run();
    ASSERT_TRUE(outcome.completed);
    // With GENDEXList set, the one individual gives one record page, plus the surname page, the
    // index page and gendex.txt, which makes 4.
    EXPECT_EQ(outcome.pagesWritten, 4); // fr0001, frsurn, frindx, gendex.txt
    // The count is worded in the plural here and in the singular for the one-page run below.
    EXPECT_EQ(PublishedText(outcome, options), "4 pages were written to " + OutDir() + ".");
    // A missing setting reads as "(none)", so a failed comparison shows that nothing was stored.
    const auto setting = [&](const char* name) {
        return db::ReadSetting(tree.Db(), name).value_or("(none)");
    };
    EXPECT_EQ(setting("LastPublished.Folder"), OutDir());
    EXPECT_EQ(setting("LastPublished.FirstPage"), OutDir() + "/frsurn.html");
    EXPECT_EQ(setting("LastPublished.Report"), "Family Group Records");
    EXPECT_EQ(setting("LastPublished.Pages"), "4");
    // The stored date is a timestamp to the minute, not the "today" text passed to the run.
    EXPECT_TRUE(std::regex_match(setting("LastPublished.Date"),
                                 std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2})")));

    // A cancelled run keeps the last publication as it was.
    options.GENDEXList = false;
    options.GenSurnameList = false;
    // The pump cancels on its first call, so this run stops before completing and must leave every
    // LastPublished value from the first run.
    pump.onPump = [&](int) { pump.SetCancelled(true); };
    EXPECT_TRUE(Run().cancelled);
    EXPECT_EQ(setting("LastPublished.Pages"), "4");
    EXPECT_EQ(setting("LastPublished.FirstPage"), OutDir() + "/frsurn.html");

    // Clearing the callback and the flag lets the next run complete; with the GENDEX and surname
    // lists off it writes only fr0001.html, which becomes the first page.
    pump.onPump = nullptr;
    pump.SetCancelled(false);
    const ReportOutcome one = Run();
    EXPECT_EQ(one.pagesWritten, 1);
    EXPECT_EQ(PublishedText(one, options), "1 page was written to " + OutDir() + ".");
    EXPECT_EQ(setting("LastPublished.FirstPage"), OutDir() + "/fr0001.html");
}

// The bar of every report type: set up before the first value, never backwards, never past
// its end, full when the run completed. Family group records count their files exactly.
TEST_F(ReportDriverTest, TheProgressBarOnlyMovesForwardToItsEnd) {
    // Three more individuals and two families form a cycle, so a walk through ancestors or
    // descendants meets the same people again, and every run must still complete.
    Indi(2, "Bob", "LEE", "M");
    Indi(3, "Cy", "LEE", "M");
    Indi(4, "Dee", "LEE", "F");
    Fam(1, 2, 1, 1);
    Child(1, 3);
    Fam(2, 3, 4, 1);
    Child(2, 2); // a loop in the data: Bob is his own grandson
    for (const ReportType type : {ReportType::DescendancyList, ReportType::ModifiedRegister,
                                  ReportType::FamilyGroupRecords, ReportType::Ahnentafel}) {
        SCOPED_TRACE(static_cast<int>(type));
        options = InitialHtmlOptions(2026, OutDir());
        ChooseReportType(options, type);
        // The start person is taken from the current individual: 3 for the Ahnentafel, 2 for the
        // other reports.
        Current(type == ReportType::Ahnentafel ? 3 : 2);
        ChooseStartPerson(options, *tree.IndiTbl);
        // FileMax "1" and the GENDEX list are set for family group records only, which gives the
        // exact page count checked below.
        options.FileMax = type == ReportType::FamilyGroupRecords ? "1" : "";
        options.GENDEXList = type == ReportType::FamilyGroupRecords;
        test::RecordingProgress bar;
        const ReportOutcome outcome = GenerateReport(tree, options, {prompter, bar, pump}, "today");
        ASSERT_TRUE(outcome.completed);
        ASSERT_FALSE(bar.values.empty());
        EXPECT_EQ(bar.rangeMin, 0);
        EXPECT_GT(bar.rangeMax, 0);
        EXPECT_TRUE(std::is_sorted(bar.values.begin(), bar.values.end()));
        EXPECT_LE(bar.values.back(), bar.rangeMax);
        EXPECT_EQ(bar.values.back(), bar.rangeMax);
        if (type == ReportType::FamilyGroupRecords) {
            // 4 + 2 + 1 = 7 files, the same number as pagesWritten, and the bar reaches that end.
            EXPECT_EQ(bar.rangeMax, 4 + 2 + 1); // four record pages, surnames, index, gendex
            EXPECT_EQ(outcome.pagesWritten, 7);
            // Each file is counted as it is finished: the bar moves in single steps.
            EXPECT_EQ(bar.values, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
        }
    }
}

TEST_F(ReportDriverTest, FailingOptionChecksStopTheRunBeforeAnythingIsDeleted) {
    // Turning on the banner without a file name fails the option checks, so ran stays false and
    // this old page must keep its text.
    test::WriteFile(OutDir() + "/fr0001.html", "old");
    options.UseBanner = true;
    prompter.Expect("Banner Image File", "Missing File Name");
    const ReportOutcome outcome = Run();
    EXPECT_FALSE(outcome.ran);
    EXPECT_EQ(test::ReadFile(OutDir() + "/fr0001.html"), "old");
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].text, "Missing File Name");
}

TEST_F(ReportDriverTest, AnUnwritablePageIsReportedNotSwallowed) {
    // The output folder does not exist, so the first page cannot be created, and the run must show
    // one critical message instead of completing silently.
    options.DirName = OutDir() + "/missing";
    prompter.Expect("Generate HTML");
    const ReportOutcome outcome = Run();
    EXPECT_FALSE(outcome.completed);
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Critical);
    EXPECT_NE(prompter.messages[0].text.find("cannot be created"), std::string::npos);
    EXPECT_TRUE(prompter.messages[0].text.ends_with("The pages were not changed."));
}

} // namespace
