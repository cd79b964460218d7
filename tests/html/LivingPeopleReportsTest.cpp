// The modes for living people on every report: a grandfather who died, his living daughter
// and her living husband, and their granddaughter who died young. What each mode must keep
// off the pages never appears in any file of the run, what it shows is there, and every link
// still resolves.
#include "db/Individuals.h"
#include "html/ReportTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace rw;
using Lines = std::vector<std::string>;

namespace {

class LivingPeopleReports : public ::testing::Test, protected test::ReportFixture {
protected:
    LivingPeopleReports() {
        Indi(1, "Albert", "STONE", "M",
             {{"BirtDate", "1900"},
              {"BirtPlac", "Oldtown"},
              {"DeatDate", "1970"},
              {"Occu", "Farmer"}});
        Indi(
            2, "Beth", "STONE", "F",
            {{"BirtDate", "1950"}, {"BirtPlac", "Elmfield"}, {"Occu", "Teacher"}, {"Titl", "Dr."}});
        Indi(3, "Carl", "REED", "M", {{"BirtDate", "1948"}});
        Indi(4, "Dora", "REED", "F",
             {{"BirtDate", "1975"}, {"BirtPlac", "Harbour"}, {"DeatDate", "1990"}});
        Fam(10, 1, 0, 1);
        Child(10, 2);
        Fam(11, 3, 2, 1, {{"MarrDate", "1972"}, {"MarrPlac", "Chapel"}});
        Child(11, 4);
        Note(2, "Beth keeps bees");
    }

    // Every file the run wrote, as one text.
    std::string Site(const std::string& folder) {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            all += text.str();
        }
        return all;
    }

    // Runs the report in the mode into a folder of its own; returns that folder.
    std::string Run(ReportType type, LivingMode mode) {
        const std::string folder = OutDir() + "/" + std::to_string(static_cast<int>(type)) + "-" +
                                   std::string(LivingModeKeyword(mode));
        std::filesystem::create_directories(folder);
        options = InitialHtmlOptions(2026, folder);
        options.Living = mode;
        options.InclNotes = true;
        options.GENDEXList = type == ReportType::FamilyGroupRecords;
        EXPECT_TRUE(Generate(type, type == ReportType::Ahnentafel ? 4 : 1).completed);
        EXPECT_EQ(test::BrokenLinks(folder), std::vector<std::string>{}) << folder;
        return folder;
    }
};

struct ModeCase {
    LivingMode mode;
    std::vector<std::string> shown;    // on the pages of every report
    std::vector<std::string> withheld; // on no page of any report
};

TEST_F(LivingPeopleReports, EachModeShowsWhatItMayAndNothingMore) {
    // Always there: the dead, with their dates, on either side of the living.
    const std::vector<std::string> dead = {"Albert", "1900", "Dora", "1975"};
    const std::vector<ModeCase> cases = {
        {LivingMode::ShowAll, {"Beth", "1950", "Carl"}, {}},
        {LivingMode::OmitDates, {"Beth", "Carl"}, {"1950", "1948", "1972", "Elmfield", "Chapel"}},
        {LivingMode::NameOnly,
         {"Beth", "Carl"},
         {"1950", "1948", "1972", "Elmfield", "Chapel", "Teacher", "Dr.", "bees"}},
        {LivingMode::AsLiving,
         {"Living STONE", "Living REED"},
         {"Beth", "Carl", "1950", "1948", "1972", "Elmfield", "Chapel", "Teacher", "bees"}},
        {LivingMode::LeaveOut,
         {},
         {"Beth", "Carl", "Living", "1950", "1948", "1972", "Elmfield", "Chapel", "Teacher", "bees",
          "'I2'", "#I2'", "'I3'", "#I3'"}},
    };
    for (const ModeCase& c : cases) {
        for (const ReportType type : {ReportType::DescendancyList, ReportType::ModifiedRegister,
                                      ReportType::FamilyGroupRecords, ReportType::Ahnentafel}) {
            const std::string site = Site(Run(type, c.mode));
            const std::string where = std::string(LivingModeKeyword(c.mode)) + ", report " +
                                      std::to_string(static_cast<int>(type));
            for (const std::string& s : dead) {
                EXPECT_NE(site.find(s), std::string::npos) << s << " missing: " << where;
            }
            for (const std::string& s : c.shown) {
                EXPECT_NE(site.find(s), std::string::npos) << s << " missing: " << where;
            }
            for (const std::string& s : c.withheld) {
                EXPECT_EQ(site.find(s), std::string::npos) << s << " published: " << where;
            }
        }
    }
}

TEST_F(LivingPeopleReports, GendexNeverCarriesTheDatesOfTheLiving) {
    const auto gendex = [&](LivingMode mode) {
        return test::PageLines(Run(ReportType::FamilyGroupRecords, mode) + "/gendex.txt");
    };
    // Show everything: the living are listed, without their dates.
    EXPECT_EQ(gendex(LivingMode::ShowAll),
              (Lines{"fr0001.html|REED|Carl /REED/|||||",
                     "fr0001.html|REED|Dora /REED/|1975|Harbour|1990||",
                     "fr0001.html|STONE|Albert /STONE/|1900|Oldtown|1970||",
                     "fr0001.html|STONE|Beth /STONE/|||||"}));
    // "Living" and Leave out: no record of them at all.
    for (const LivingMode mode : {LivingMode::AsLiving, LivingMode::LeaveOut}) {
        EXPECT_EQ(gendex(mode), (Lines{"fr0001.html|REED|Dora /REED/|1975|Harbour|1990||",
                                       "fr0001.html|STONE|Albert /STONE/|1900|Oldtown|1970||"}));
    }
}

TEST_F(LivingPeopleReports, ALeftOutPersonIsWalkedThroughToTheirDescendants) {
    // The descendancy list: Beth's line is gone, Dora stays two levels below Albert.
    const std::string folder = Run(ReportType::DescendancyList, LivingMode::LeaveOut);
    const std::string font = "<FONT SIZE='+1' COLOR=#0000FF>";
    const Lines page = test::PageLines(folder + "/dl0001.html");
    EXPECT_EQ(Lines(std::find(page.begin(), page.end(), "<DL>"),
                    std::find(page.begin(), page.end(), "<HR><BR>")),
              (Lines{"<DL>", "<DL><DT>1. " + font + "Albert STONE</FONT> - b. 1900, d. 1970",
                     "<DT>" + font + "+Unknown</FONT>", "<DL>",
                     "<DL><DT>3. " + font + "Dora REED</FONT> - b. 1975, d. 1990", "</DL>", "</DL>",
                     "</DL>"}));

    // The register: Beth has no entry and no number; her daughter is listed under "Private"
    // and numbered on from Albert.
    const std::string registerFolder = Run(ReportType::ModifiedRegister, LivingMode::LeaveOut);
    const Lines entries = test::PageLines(registerFolder + "/mr0001.html");
    const auto second = std::find(entries.begin(), entries.end(), "<A NAME = 'G2'>");
    ASSERT_NE(second, entries.end());
    EXPECT_EQ(Lines(second, std::find(second, entries.end(), "<HR><BR>")),
              (Lines{"<A NAME = 'G2'>",
                     "<FONT SIZE='+1' COLOR=#0000FF><CENTER>Second Generation</CENTER></FONT><P>",
                     "<P>" + font + "Private</FONT>", "<P>Private had the following children:",
                     "<OL TYPE=i>", "<LI> (F) - 2  Dora REED",
                     "<BR>Dora was born 1975 at Harbour. ", "She died 1990. ", "</OL>"}));
}

TEST_F(LivingPeopleReports, ATitleFilledWithTheStartPersonNamesThemAsThePagesDo) {
    for (const auto& [mode, title] :
         {std::pair{LivingMode::NameOnly, "Descendants of Beth STONE"},
          std::pair{LivingMode::AsLiving, "Descendants of Living STONE"},
          std::pair{LivingMode::LeaveOut, "Descendants of Private "}}) {
        const std::string folder = OutDir() + "/title-" + std::string(LivingModeKeyword(mode));
        std::filesystem::create_directories(folder);
        options = InitialHtmlOptions(2026, folder);
        options.Living = mode;
        options.UseTitle = true;
        ChooseReportType(options, ReportType::DescendancyList);
        db::FindIndividual(*tree.IndiTbl, 2);
        ChooseStartPerson(options, *tree.IndiTbl); // "Descendants of Beth STONE"
        ASSERT_TRUE(
            html::GenerateReport(tree, options, {prompter, progress, pump}, "today").completed);
        const Lines page = test::PageLines(folder + "/dl0001.html");
        EXPECT_NE(
            std::find(page.begin(), page.end(),
                      "<CENTER><FONT COLOR=#0000FF>" + std::string(title) + "</FONT></CENTER>"),
            page.end())
            << title;
    }
    // A title the user typed is theirs.
    options.BannTitle = "Our family";
    ASSERT_TRUE(html::GenerateReport(tree, options, {prompter, progress, pump}, "today").completed);
    const Lines page = test::PageLines(options.DirName + "/dl0001.html");
    EXPECT_NE(std::find(page.begin(), page.end(),
                        "<CENTER><FONT COLOR=#0000FF>Our family</FONT></CENTER>"),
              page.end());
}

} // namespace
