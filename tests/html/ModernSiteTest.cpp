// A Modern run: HTML5 pages in UTF-8 inside the frame, the stylesheet, the name search and
// the front page beside them; someone else's index.html kept; the search index showing people
// as the pages do.
#include "html/ReportTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace rw;

namespace {

// Reads the file as raw bytes, so UTF-8 text is compared exactly as written. A file that cannot be
// opened gives an empty text, so the checks that use it fail instead of throwing.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every search file of the folder, as one text.
std::string SearchFiles(const std::string& dir) {
    // Any file whose name contains "names" counts, so both the key manifest and every per-key
    // chunk are joined. Directory order is not fixed, so callers only search this text and never
    // rely on positions in it.
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find("names") != std::string::npos) {
            all += Read(entry.path().string());
        }
    }
    return all;
}

class ModernSite : public ::testing::Test, protected test::ReportFixture {
protected:
    ModernSite() {
        // The source spells Émile in UTF-8, which lets the page checks below look for his name as
        // raw UTF-8 bytes rather than as a character reference.
        Indi(1, "Émile", "STONE", "M", {{"BirtDate", "1900"}, {"DeatDate", "1970"}});
        Indi(2, "Beth", "STONE", "F", {{"BirtDate", "1950"}});
        Fam(10, 1, 0, 1);
        Child(10, 2);
        // Generate writes into OutDir, so the folder must exist before any test runs.
        std::filesystem::create_directories(OutDir());
        // Every test in this fixture builds a Modern site; the classic markup is checked below
        // only by its absence.
        options.Style = PageStyle::Modern;
    }
};

TEST_F(ModernSite, PagesAreHtml5InUtf8WithTheirSharedFilesAndAFrontPage) {
    const html::ReportOutcome outcome = Generate(ReportType::DescendancyList, 1);
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.firstPage, "index.html");
    // The stylesheet and the two scripts are checked as files further down, but they are not part
    // of this count.
    EXPECT_EQ(outcome.pagesWritten, 3) << "the page, the name index and the front page";
    const std::string page = Read(OutDir() + "/dl0001.html");
    for (const char* part :
         {"<!DOCTYPE html>", "<html lang=\"en\">", "<meta charset=\"utf-8\">",
          "<meta name=\"viewport\"", "<link rel=\"stylesheet\" href=\"dlstyle.css\">",
          "<main id=\"content\">", "<footer class=\"site-footer\">", "<form class=\"search\"",
          "<a href=\"index.html\">Front page</a>", "\xC3\x89mile STONE"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    // &#201; is the classic writer's form of É. Finding it, or FONT or CENTER tags, would mean the
    // page fell back to the classic markup.
    for (const char* classic : {"<FONT", "<CENTER", "&#201;"}) {
        EXPECT_EQ(page.find(classic), std::string::npos) << classic;
    }
    for (const char* file : {"dlstyle.css", "dlsearch.js", "dlnames.js", "index.html"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(OutDir() + "/" + file)) << file;
    }
    EXPECT_NE(Read(OutDir() + "/index.html").find("href=\"dl0001.html\""), std::string::npos);
    // Without script the search goes to the name index, which lists everyone the report does.
    EXPECT_NE(page.find("action=\"dlindx.html\""), std::string::npos);
    const std::string index = Read(OutDir() + "/dlindx.html");
    // If Beth's entry were missing, find would return npos, the largest value, and the comparison
    // would fail. With É folded to e, "beth" sorts before "emile".
    EXPECT_LT(
        index.find(
            "<a href=\"dl0001.html#I2\">Beth STONE</a> <span class=\"years\">1950\u2013</span>"),
        index.find("\xC3\x89mile STONE"))
        << "Beth before \xC3\x89mile, as their folded names sort";
    // A search entry pairs a page with an anchor, the same page and anchor that the name index
    // links to with dl0001.html#I2.
    EXPECT_NE(SearchFiles(OutDir()).find("\"dl0001.html\",\"I2\""), std::string::npos);
    EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
}

TEST_F(ModernSite, SomeoneElsesIndexPageIsKept) {
    const std::string mine = "<html><body>My own family site</body></html>";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Generate runs.
    std::ofstream(OutDir() + "/index.html") << mine;
    const html::ReportOutcome outcome = Generate(ReportType::DescendancyList, 1);
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(Read(OutDir() + "/index.html"), mine);
    // Because index.html is not the program's own, the front page takes the report prefix instead,
    // giving dlindex.html.
    EXPECT_EQ(outcome.firstPage, "dlindex.html");
    EXPECT_NE(html::PublishedText(outcome, options)
                  .find("index.html in this folder was not written by Rootweave and was kept; "
                        "the front page is dlindex.html."),
              std::string::npos);
    // The program's own front page is replaced by the next run.
    EXPECT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    // After the second run the user's index.html is still untouched, and dlindex.html is the page
    // that was rewritten.
    EXPECT_EQ(Read(OutDir() + "/index.html"), mine);
    EXPECT_TRUE(std::filesystem::is_regular_file(OutDir() + "/dlindex.html"));
}

TEST_F(ModernSite, TheSearchShowsPeopleAsThePagesDo) {
    // Beth has no death date, so AsLiving shows her as "Living STONE". Neither her given name nor
    // her birth year may reach the search files.
    options.Living = LivingMode::AsLiving;
    ASSERT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    std::string search = SearchFiles(OutDir());
    EXPECT_NE(search.find("Living STONE"), std::string::npos);
    EXPECT_EQ(search.find("Beth"), std::string::npos);
    EXPECT_EQ(search.find("1950"), std::string::npos);

    // The second run writes into the same folder as the first. The absence of "I2" below therefore
    // also needs the AsLiving run's search files to have been overwritten or removed.
    options.Living = LivingMode::LeaveOut;
    ASSERT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    search = SearchFiles(OutDir());
    EXPECT_EQ(search.find("\"I2\""), std::string::npos) << "no entry for a person left out";
    EXPECT_NE(search.find("\"I1\""), std::string::npos);
}

} // namespace
