// The report driver: narrow deletion of old pages, the first page of a run and the
// "Browse File Now" question.
#include "html/ReportDriver.h"

#include "options/ReportChoice.h"
#include "support/TreeFixture.h"

#include <gtest/gtest.h>

using namespace rw;
using namespace rw::html;

namespace {

class RecordingBrowser : public PageBrowser {
public:
    void Browse(const std::string& pagePath) override { pages.push_back(pagePath); }
    std::vector<std::string> pages;
};

class ReportDriverTest : public ::testing::Test, protected test::TreeFixture {
protected:
    ReportDriverTest() {
        Indi(1, "Ann", "LEE", "F");
        options = InitialHtmlOptions(2026, OutDir());
        ChooseReportType(options, ReportType::FamilyGroupRecords);
    }
    ReportOutcome Run(PageBrowser* browser) {
        return GenerateReport(tree, options, {prompter, progress, pump}, "today", browser);
    }
    HtmlOptions options;
    test::ScriptedPrompter prompter;
    NullProgress progress;
    test::ScriptedPump pump;
};

TEST_F(ReportDriverTest, DeletesOnlyThePagesThisProgramWrites) {
    const std::vector<std::string> old = {"fr0001.html", "fr0007.html", "fr12345.html",
                                          "frsurn.html", "frindx.html"};
    const std::vector<std::string> kept = {"fr01.html",    "fr0001.htm", "frnotes.html",
                                           "friends.html", "about.html", "fr0001.html.bak"};
    for (const auto& name : old) {
        test::WriteFile(OutDir() + "/" + name, "old");
    }
    for (const auto& name : kept) {
        test::WriteFile(OutDir() + "/" + name, "mine");
    }
    ASSERT_TRUE(Run(nullptr).completed);
    for (const auto& name : kept) {
        EXPECT_EQ(test::ReadFile(OutDir() + "/" + name), "mine") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr0007.html"));
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr12345.html"));
    EXPECT_NE(test::ReadFile(OutDir() + "/fr0001.html"), "old"); // written anew
}

TEST_F(ReportDriverTest, BrowseFileNowOpensTheFirstPageOfTheRun) {
    RecordingBrowser browser;
    prompter.Answer(true);
    Run(&browser);
    EXPECT_EQ(prompter.questions, std::vector<std::string>{"Generate HTML: Browse File Now"});
    EXPECT_EQ(browser.pages, std::vector<std::string>{OutDir() + "/frsurn.html"});

    options.GenSurnameList = false;
    prompter.Answer(true);
    Run(&browser);
    EXPECT_EQ(browser.pages.back(), OutDir() + "/fr0001.html");

    prompter.Answer(false); // No ends the command; the pages stay
    Run(&browser);
    EXPECT_EQ(browser.pages.size(), 2U);
    EXPECT_TRUE(std::filesystem::exists(OutDir() + "/fr0001.html"));

    pump.onPump = [&](int) { pump.SetCancelled(true); }; // a cancelled run asks nothing
    Run(&browser);
    EXPECT_EQ(prompter.questions.size(), 3U);
}

TEST_F(ReportDriverTest, FailingOptionChecksStopTheRunBeforeAnythingIsDeleted) {
    test::WriteFile(OutDir() + "/fr0001.html", "old");
    options.UseBanner = true;
    prompter.Expect("Banner Image File", "Missing File Name");
    const ReportOutcome outcome = Run(nullptr);
    EXPECT_FALSE(outcome.ran);
    EXPECT_EQ(test::ReadFile(OutDir() + "/fr0001.html"), "old");
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].text, "Missing File Name");
}

TEST_F(ReportDriverTest, AnUnwritablePageIsReportedNotSwallowed) {
    options.DirName = OutDir() + "/missing";
    prompter.Expect("Generate HTML");
    const ReportOutcome outcome = Run(nullptr);
    EXPECT_FALSE(outcome.completed);
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Critical);
    EXPECT_NE(prompter.messages[0].text.find("cannot be created"), std::string::npos);
    EXPECT_TRUE(prompter.messages[0].text.ends_with("The pages were not changed."));
}

} // namespace
