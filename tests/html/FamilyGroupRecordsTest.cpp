// The family group records, the surname list, the name index and gendex.txt of a small
// hand-built family, line by line.
#include "html/FamilyGroupRecords.h"

#include "html/ReportDriver.h"
#include "options/ReportChoice.h"
#include "support/TreeFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::html;
using Lines = std::vector<std::string>;

namespace {

// Twenty copies of "abcd " make 100 characters, too long for one note line. A blank line and a
// last paragraph follow. The expected page cuts the first paragraph into 16 words (79 characters)
// and 4 words, then writes the blank line as a lone <BR>.
const std::string kNote = [] {
    std::string s;
    for (int i = 0; i < 20; ++i) {
        s += "abcd ";
    }
    return s + "\r\n\r\nEnd.";
}();

// Each test starts from the tree that the constructor builds and may add people, families or
// options before calling Run. Run writes the whole report into OutDir().
class FamilyGroupRecordsTest : public ::testing::Test, protected test::TreeFixture {
protected:
    FamilyGroupRecordsTest() {
        // John (1) marries Mary (2) as marriage 1 and Ann (3) as marriage 2. Tom (4) is the child
        // of the first marriage and Sue (5) the child of the second.
        Indi(1, "John", "SMITH", "M",
             {{"BirtDate", "1 JAN 1850"},
              {"BirtPlac", "Boston"},
              {"Occu", "Farmer"},
              {"Refn", "R1"}});
        Indi(2, "Mary", "JONES", "F", {{"BirtDate", "1855"}});
        // Ann has a birth place but no birth date. The place still prints on her Born line, while
        // the name index and gendex.txt take her dates from the baptism and the burial.
        Indi(3, "Ann", "BROWN", "F",
             {{"BirtPlac", "Ignored"},
              {"BapmDate", "1860"},
              {"BapmPlac", "Dover"},
              {"BuriDate", "1930"},
              {"BuriPlac", "Salem"}});
        Indi(4, "Tom", "SMITH", "M", {{"BirtDate", "1880"}, {"DeatDate", "1950"}});
        Indi(5, "Sue", "SMITH", "F", {{"BirtDate", "1990"}});
        // Fam takes the family number, the husband, the wife and the marriage number. A partner of
        // 0 is nobody, which Tom's family 12 prints as "Spouse..: UNKNOWN".
        Fam(10, 1, 2, 1);
        Fam(11, 1, 3, 2, {{"MarrDate", "1885"}, {"MarrPlac", "Salem"}, {"Div", "Y"}});
        Fam(12, 4, 0, 1);
        Child(10, 4);
        Child(11, 5);
        Note(1, kNote);
        options = InitialHtmlOptions(2026, OutDir());
        ChooseReportType(options, ReportType::FamilyGroupRecords);
        // With two individuals per file, the five people fill fr0001.html (1 and 2), fr0002.html
        // (3 and 4) and fr0003.html (5), and every expected link depends on that split. GENDEXList
        // adds gendex.txt.
        options.FileMax = "2";
        options.IncludeDate = false;
        options.GENDEXList = true;
    }

    ReportOutcome Run() {
        return GenerateReport(tree, options, {prompter, progress, pump}, "today");
    }
    Lines Page(const std::string& name) { return test::PageLines(OutDir() + "/" + name); }
    // The lines between the head (and banner title) and the footer.
    Lines Body(const std::string& name) {
        // The head ends at the first bare <HR> line and the footer starts at <HR><BR>. The rules
        // between sections come after that first rule, so they stay in the result.
        Lines all = Page(name);
        const auto begin = std::find(all.begin(), all.end(), "<HR>");
        const auto end = std::find(all.begin(), all.end(), "<HR><BR>");
        EXPECT_TRUE(begin != all.end() && end != all.end()) << name;
        return Lines(begin + 1, end);
    }

    HtmlOptions options;
    test::ScriptedPrompter prompter;
    test::RecordingProgress progress;
    NullPump pump;
};

TEST_F(FamilyGroupRecordsTest, SectionsFamiliesNotesAndLinksAcrossPages) {
    const ReportOutcome outcome = Run();
    ASSERT_TRUE(outcome.completed);
    // The run reports the surname list as its starting page, not the first record page.
    EXPECT_EQ(outcome.firstPage, "frsurn.html");
    // A complete run with valid options asks the user nothing.
    EXPECT_TRUE(prompter.messages.empty());
    const Lines closing = {
        "<BR><BR><CENTER>Back to the <A HREF='frindx.html'>Name Index</A></CENTER>",
        "<BR><BR><CENTER>Back to the <A HREF='frsurn.html'>Surname List</A></CENTER>"};
    // John's section holds his facts, then each family with its heading number, spouse link and
    // children, then the note. Each link names the page where the target's record landed.
    Lines expected = {
        "<A NAME='I1'></A>",
        "<FONT SIZE='+1' COLOR=#0000FF>John SMITH</FONT>",
        "<P>",
        "<I>Born.........: </I>1 JAN 1850, Boston<BR>",
        "<I>Occupation...:</I>Farmer<BR>",
        "<I>Reference...:</I>R1<BR>",
        "<P>",
        "<P>",
        "<U><I>Family </I>(1)</U>",
        "<P>",
        "<I>Spouse..: </I><A HREF='fr0001.html#I2'>Mary JONES</A><BR>",
        "<P><UL>",
        "<LI><A HREF='fr0002.html#I4'>Tom SMITH</A> (1880  - 1950)",
        "</UL><P><BR>",
        "<P>",
        "<U><I>Family </I>(2)</U>",
        "<P>",
        "<I>Spouse..: </I><A HREF='fr0002.html#I3'>Ann BROWN</A><BR>",
        "<I>Married.: </I>1885, Salem<BR>",
        "<I>   Divorced: </I>Y<BR>",
        "<P><UL>",
        "<LI><A HREF='fr0003.html#I5'>Sue SMITH</A> (1990  - )",
        "</UL><P><BR>",
        "<P><U><I>Notes</I></U><P>",
        "abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd<BR>",
        "abcd abcd abcd abcd<BR>",
        "<BR>",
        "End.<BR>",
        "<BR>",
        "<HR>",
        "<A NAME='I2'></A>",
        "<FONT SIZE='+1' COLOR=#0000FF>Mary JONES</FONT>",
        "<P>",
        "<I>Born.........: </I>1855<BR>",
        "<P>",
        "<P>",
        "<U><I>Family </I>(1)</U>",
        "<P>",
        "<I>Spouse..: </I><A HREF='fr0001.html#I1'>John SMITH</A><BR>",
        "<P><UL>",
        "<LI><A HREF='fr0002.html#I4'>Tom SMITH</A> (1880  - 1950)",
        "</UL><P><BR>",
    };
    // The two back links close fr0001.html after its last section, with no rule before them.
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(Body("fr0001.html"), expected);

    const Lines page2 = Body("fr0002.html");
    ASSERT_GE(page2.size(), 4U);
    EXPECT_EQ(page2[0], "<A NAME='I3'></A>"); // the first section of a page has no rule
    // Ann's family 11 keeps its marriage number 2 in the heading although it is her only family.
    // Tom's record names both of his parents and shows his wife-less family as UNKNOWN.
    for (const char* line :
         {"<I>Born.........: </I>Ignored<BR>", "<I>Christeneded.: </I>1860, Dover<BR>",
          "<I>Buried.......: </I>1930, Salem<BR>", "<U><I>Family </I>(2)</U>",
          "<I>Father..: </I><A HREF='fr0001.html#I1'>John SMITH</A><BR>",
          "<I>Mother..: </I><A HREF='fr0001.html#I2'>Mary JONES</A><BR>",
          "<I>Spouse..: </I>UNKNOWN<BR>"}) {
        EXPECT_NE(std::find(page2.begin(), page2.end(), line), page2.end()) << line;
    }
    const Lines page3 = Body("fr0003.html");
    EXPECT_EQ(page3.front(), "<A NAME='I5'></A>");
    // Five people at two per file need exactly three pages.
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr0004.html"));
    // BrokenLinks finds no link in the output without a target.
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

TEST_F(FamilyGroupRecordsTest, FamilyBlocksFollowTheRolesOfTheFamilyNotTheSexLine) {
    // Adam's sex line is U, yet he is the husband of family 20. Eve's record shows him as her
    // spouse all the same.
    Indi(6, "Adam", "STONE", "U");
    Indi(7, "Eve", "STONE", "F");
    Fam(20, 6, 7, 1);
    Child(20, 3);
    // Jo is male but the wife of family 21, which has no husband, so his spouse line reads
    // UNKNOWN.
    Indi(8, "Jo", "LAKE", "M");
    Fam(21, 0, 8, 1);
    Child(21, 5);
    // Lee is the wife of family 22 (marriage 2, stored first), the husband of family 23
    // (marriage 1) and, by a slip of the file, both partners of family 24.
    Indi(9, "Lee", "PARK", "F");
    // Lee's families come out in marriage-number order (23, 22, 24), not in stored order. In
    // family 24 Lee is listed as her own spouse.
    Fam(22, 1, 9, 2);
    Fam(23, 9, 2, 1);
    Fam(24, 9, 9, 3);
    // One page holds everyone, so every expected link points into fr0001.html.
    options.FileMax = "100";
    ASSERT_TRUE(Run().completed);
    const Lines page = Body("fr0001.html");
    // The family lines of one person's section: headings, spouses and children.
    auto familyLines = [&](int rin) {
        // Walks from the person's anchor to the next rule or to the end of the body, so it stays
        // within that section. A missing anchor gives an empty list.
        auto line =
            std::find(page.begin(), page.end(), "<A NAME='I" + std::to_string(rin) + "'></A>");
        Lines found;
        for (; line != page.end() && *line != "<HR>"; ++line) {
            if (line->starts_with("<U><I>Family") || line->starts_with("<I>Spouse") ||
                line->starts_with("<LI>")) {
                found.push_back(*line);
            }
        }
        return found;
    };
    // Ann appears as a child with "(  - )". Her child line shows no baptism or burial year,
    // although the index uses 1860 for her.
    const struct {
        int rin;
        Lines lines;
    } cases[] = {
        {6,
         {"<U><I>Family </I>(1)</U>", "<I>Spouse..: </I><A HREF='fr0001.html#I7'>Eve STONE</A><BR>",
          "<LI><A HREF='fr0001.html#I3'>Ann BROWN</A> (  - )"}},
        {7,
         {"<U><I>Family </I>(1)</U>",
          "<I>Spouse..: </I><A HREF='fr0001.html#I6'>Adam STONE</A><BR>",
          "<LI><A HREF='fr0001.html#I3'>Ann BROWN</A> (  - )"}},
        {8,
         {"<U><I>Family </I>(1)</U>", "<I>Spouse..: </I>UNKNOWN<BR>",
          "<LI><A HREF='fr0001.html#I5'>Sue SMITH</A> (1990  - )"}},
        {9,
         {"<U><I>Family </I>(1)</U>",
          "<I>Spouse..: </I><A HREF='fr0001.html#I2'>Mary JONES</A><BR>",
          "<U><I>Family </I>(2)</U>",
          "<I>Spouse..: </I><A HREF='fr0001.html#I1'>John SMITH</A><BR>",
          "<U><I>Family </I>(3)</U>",
          "<I>Spouse..: </I><A HREF='fr0001.html#I9'>Lee PARK</A><BR>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(familyLines(c.rin), c.lines) << c.rin;
    }
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

TEST_F(FamilyGroupRecordsTest, SurnameListNameIndexAndGendex) {
    // Surnames come sorted, and each one links to the index anchor of its first person in name
    // order. SMITH goes to I1 because John sorts before Sue and Tom.
    ASSERT_TRUE(Run().completed);
    EXPECT_EQ(Body("frsurn.html"),
              (Lines{"<CENTER><FONT SIZE='+3'>List of Surnames</FONT></CENTER>", "<UL><BR>",
                     "<A HREF='frindx.html#I3'>BROWN</A>  <A HREF='frindx.html#I2'>JONES</A>  "
                     "<A HREF='frindx.html#I1'>SMITH</A>  ",
                     "</UL>"}));
    // Entries sort by surname, then by given name. Ann's missing birth date is filled by her
    // baptism year 1860.
    EXPECT_EQ(
        Body("frindx.html"),
        (Lines{"<CENTER><FONT SIZE='+3'>Index of Names</FONT></CENTER>", "<UL><BR>",
               "<A NAME='I3'></A><A HREF='fr0002.html#I3'>BROWN, Ann </A>  ( 1860 -  )<BR>",
               "<A NAME='I2'></A><A HREF='fr0001.html#I2'>JONES, Mary </A>  ( 1855 -  )<BR>",
               "<A NAME='I1'></A><A HREF='fr0001.html#I1'>SMITH, John </A>  ( 1 JAN 1850 -  "
               ")<BR>",
               "<A NAME='I5'></A><A HREF='fr0003.html#I5'>SMITH, Sue </A>  ( 1990 -  )<BR>",
               "<A NAME='I4'></A><A HREF='fr0002.html#I4'>SMITH, Tom </A>  ( 1880 - 1950 "
               ")<BR>",
               "</UL>",
               "<BR><BR><CENTER>Back to the <A HREF='frsurn.html'>Surname List</A></CENTER>"}));
    // Each line reads page|surname|given /surname/|birth date|birth place|death date|death place|,
    // in the index's order. Ann's baptism and burial fill her birth and death fields.
    EXPECT_EQ(test::PageLines(OutDir() + "/gendex.txt"),
              (Lines{"fr0002.html|BROWN|Ann /BROWN/|1860|Dover|1930|Salem|",
                     "fr0001.html|JONES|Mary /JONES/|1855||||",
                     "fr0001.html|SMITH|John /SMITH/|1 JAN 1850|Boston|||",
                     "fr0003.html|SMITH|Sue /SMITH/|1990||||",
                     "fr0002.html|SMITH|Tom /SMITH/|1880||1950||"}));
}

TEST_F(FamilyGroupRecordsTest, WithheldDatesStayOutOfPagesIndexAndGendex) {
    // Sue, born 1990, falls after the year 1900, so her dates are withheld on her page, in the
    // index and in gendex.txt.
    options.OmitDates = true;
    options.AftYear = "1900";
    ASSERT_TRUE(Run().completed);
    const Lines page1 = Body("fr0001.html");
    // Her child line on John's page ends after her name, with no date parentheses.
    EXPECT_NE(std::find(page1.begin(), page1.end(), "<LI><A HREF='fr0003.html#I5'>Sue SMITH</A> "),
              page1.end());
    const Lines page3 = Body("fr0003.html");
    EXPECT_EQ(std::count_if(page3.begin(), page3.end(),
                            [](const std::string& l) { return l.starts_with("<I>Born"); }),
              0);
    const Lines index = Body("frindx.html");
    EXPECT_NE(std::find(index.begin(), index.end(),
                        "<A NAME='I5'></A><A HREF='fr0003.html#I5'>SMITH, Sue </A><BR>"),
              index.end());
    const Lines gendex = test::PageLines(OutDir() + "/gendex.txt");
    // Sue is the fourth line in index order (BROWN, JONES, then SMITH John and Sue), and all four
    // of her date and place fields are empty.
    EXPECT_EQ(gendex[3], "fr0003.html|SMITH|Sue /SMITH/|||||");
}

TEST_F(FamilyGroupRecordsTest, TextFromTheFileIsEscapedEverywhere) {
    // Markup in the name, surname, birth place, occupation, title and note must reach the page as
    // text. As the sixth person he lands beside Sue on fr0003.html.
    Indi(6, "<script>alert('x')</script>", "O'BRIEN & \"CO\"", "M",
         {{"BirtPlac", "<b>Boston</b>"}, {"Occu", "<i>smith</i>"}, {"Titl", "<u>Sir</u>"}});
    Note(6, "Beware <script>steal()</script> & more");
    Child(10, 6);
    ASSERT_TRUE(Run().completed);
    // Only .html files are searched for raw markup.
    for (const auto& entry : std::filesystem::directory_iterator(OutDir())) {
        const std::string content = test::ReadFile(entry.path().string());
        if (entry.path().extension() == ".html") {
            EXPECT_EQ(content.find("<script"), std::string::npos) << entry.path();
            EXPECT_EQ(content.find("<b>"), std::string::npos) << entry.path();
            // The apostrophe in O'BRIEN must come out as &#39;, so the raw spelling appears on no
            // page.
            EXPECT_EQ(content.find("O'BRIEN"), std::string::npos) << entry.path();
        }
    }
    const std::string all = test::ReadFile(OutDir() + "/fr0003.html");
    // The heading joins the escaped full name and, after a comma, the escaped title.
    EXPECT_NE(all.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; O&#39;BRIEN &amp; "
                       "&quot;CO&quot;, &lt;u&gt;Sir&lt;/u&gt;"),
              std::string::npos);
    EXPECT_NE(all.find("Beware &lt;script&gt;steal()&lt;/script&gt; &amp; more<BR>"),
              std::string::npos);
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

TEST_F(FamilyGroupRecordsTest, CancelDuringNumberingWritesNothing) {
    test::ScriptedPump cancelling;
    // The pump cancels on its first call, which comes while people are being numbered, before any
    // page is opened.
    cancelling.onPump = [&](int) { cancelling.SetCancelled(true); };
    const ReportOutcome outcome =
        GenerateReport(tree, options, {prompter, progress, cancelling}, "today");
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(OutDir())); // not even the first page's head
}

TEST_F(FamilyGroupRecordsTest, IndividualsPerFileIsLoweredToTheTreeOrRefused) {
    // Fifty per file is more than the five people, so the run uses 5 and writes a single page.
    options.FileMax = "50";
    const html::ReportOutcome outcome = Run();
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.fileMax, 5); // the run's own number: the options stay as given
    EXPECT_EQ(options.FileMax, "50");
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/fr0002.html"));

    // A value that is not a number stops the run with one message titled Generate HTML that names
    // the Individuals Per File field.
    options.FileMax = "ten";
    prompter.Expect("Generate HTML");
    EXPECT_FALSE(Run().completed);
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].title, "Generate HTML");
    EXPECT_NE(prompter.messages[0].text.find("Individuals Per File"), std::string::npos);
}

TEST(NoteLines, CutAt81CharactersAfterTheLastSpace) {
    // A 100-character word has no space to cut at, so it breaks hard after 81 characters, leaving
    // 19.
    const std::string word(100, 'w');
    EXPECT_EQ(CutNoteLines(word), (Lines{std::string(81, 'w'), std::string(19, 'w')}));
    EXPECT_EQ(CutNoteLines("short note"), Lines{"short note"});
    // CRLF ends a line, and trailing blanks are dropped.
    EXPECT_EQ(CutNoteLines("line one\r\nline two  "), (Lines{"line one", "line two"}));
    // 81 characters are counted as characters, not bytes.
    std::string accented;
    // Forty copies of "éé " make 120 characters but 200 bytes in UTF-8. Counting characters, the
    // first 81 hold exactly 27 groups, so the cut falls on the 27th blank: 27 × 5 − 1 = 134 bytes.
    for (int i = 0; i < 40; ++i) {
        accented += "éé ";
    }
    const Lines lines = CutNoteLines(accented);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].size(), 27U * 5U - 1U); // 27 of "éé " (5 bytes each), less the last blank
}

} // namespace
