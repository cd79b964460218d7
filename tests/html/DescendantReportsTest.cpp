// The descendancy list and the descendants register of small hand-built families, line by
// line.
#include "html/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace rw;
using Lines = std::vector<std::string>;

namespace {

// Font tag that wraps each name in descendancy-list and register lines.
const std::string kFont = "<FONT SIZE='+1' COLOR=#0000FF>";

class DescendantReports : public ::testing::Test, protected test::ReportFixture {
protected:
    // Roles the sex lines contradict: Adam (sex "U") is the husband of family 10, Jo (sex
    // "M") the wife of family 11, whose husband is not stored. Lee (sex "F") is the husband
    // of family 13 (marriage 1) and the wife of family 12 (marriage 2, stored first).
    void RolesAgainstSex() {
        Indi(1, "Adam", "STONE", "U");
        Indi(2, "Eve", "STONE", "F");
        Indi(3, "Cain", "STONE", "M", {{"BirtDate", "1900"}});
        Fam(10, 1, 2, 1, {{"MarrDate", "1890"}});
        Child(10, 3);
        Indi(4, "Jo", "LAKE", "M");
        Indi(5, "Kim", "LAKE", "F");
        // Husband 0 means the family has no husband stored, so Jo, of sex "M", is its only parent.
        Fam(11, 0, 4, 1);
        Child(11, 5);
        Indi(6, "Lee", "PARK", "F");
        Indi(7, "Max", "PARK", "M");
        Indi(8, "Ada", "PARK", "F");
        Indi(9, "Ned", "PARK", "M");
        Indi(10, "Ola", "PARK", "F");
        // Family 12 is stored before family 13 but carries marriage number 2. The expected output
        // for Lee lists Ada (family 13) before Max (family 12), so the order follows the marriage
        // number.
        Fam(12, 7, 6, 2);
        Child(12, 9);
        Fam(13, 6, 8, 1);
        Child(13, 10);
    }

    // John has children with two wives; Peter has children only in his second marriage.
    void TwoMarriages() {
        Indi(1, "John", "SMITH", "M", {{"BirtDate", "1800"}, {"DeatDate", "1870"}});
        Indi(2, "Mary", "JONES", "F", {{"BirtDate", "1805"}});
        Indi(3, "Ann", "BROWN", "F");
        Indi(4, "Peter", "SMITH", "M", {{"BirtDate", "1830"}});
        // A death date of "DECEASED" comes out as "d. " with nothing after it in the list, and as
        // "She died, date unknown." in the register.
        Indi(5, "Sue", "SMITH", "F", {{"BapmDate", "1835"}, {"DeatDate", "DECEASED"}});
        Indi(6, "Kate", "WHITE", "F");
        Indi(7, "Lucy", "GRAY", "F");
        Indi(8, "Tim", "SMITH", "U");
        // Arguments run family id, husband, wife, marriage number, then fields. Family 12 (Peter
        // and Kate) has no children.
        Fam(10, 1, 2, 1, {{"MarrDate", "1825"}, {"MarrPlac", "Boston"}});
        Fam(11, 1, 3, 2);
        Fam(12, 4, 6, 1);
        Fam(13, 4, 7, 2);
        // Husband 99 is not stored, so Tim's spouse appears as "+Unknown". The plus sits inside
        // the font tag here, while named spouses have it outside.
        Fam(14, 99, 8, 1, {{"MarrDate", "1900"}}); // Tim, of sex "U", is this family's wife
        Child(10, 4);
        Child(11, 5);
        Child(13, 8);
    }
};

// List numbers are generation depths, so Peter and Sue are both 2. Each spouse line is followed by
// a nested DL of that family's children only when the family has any; Kate's has none. The
// marriage date rides on the spouse line, for example "m. 1825" after Mary.
TEST_F(DescendantReports, DescendancyListNestsMarriagesAndChildren) {
    TwoMarriages();
    ASSERT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    EXPECT_EQ(
        Body("dl0001.html"),
        (Lines{"<DL>", "<DL><DT>1. " + kFont + "John SMITH</FONT> - b. 1800, d. 1870",
               "<DT>+" + kFont + "Mary JONES</FONT> - b. 1805, m. 1825",
               "<DL><DT>2. " + kFont + "Peter SMITH</FONT> - b. 1830",
               "<DT>+" + kFont + "Kate WHITE</FONT>", "<DT>+" + kFont + "Lucy GRAY</FONT>",
               "<DL><DT>3. " + kFont + "Tim SMITH</FONT>",
               "<DT>" + kFont + "+Unknown</FONT>", // Tim's family, though his sex is "U"
               "</DL>", "</DL>", "<DT>+" + kFont + "Ann BROWN</FONT>",
               "<DL><DT>2. " + kFont + "Sue SMITH</FONT> - chr. 1835, d. ", "</DL>", "</DL>"}));
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

// With AftYear 1900, Young (1950) and Husband (1952) lose their dates, and so does the 1975
// marriage. Old keeps "b. 1850". His unknown-spouse line shows no "m. 1870".
TEST_F(DescendantReports, DescendancyListUnknownSpouseAndWithheldDates) {
    Indi(1, "Old", "ONE", "M", {{"BirtDate", "1850"}});
    Indi(2, "Young", "ONE", "F", {{"BirtDate", "1950"}});
    Indi(3, "Husband", "TWO", "M", {{"BirtDate", "1952"}});
    Fam(1, 1, 99, 1, {{"MarrDate", "1870"}}); // Old's wife is not stored
    Child(1, 2);
    Fam(2, 3, 2, 1, {{"MarrDate", "1975"}}); // withheld with the husband's dates
    options.OmitDates = true;
    options.AftYear = "1900";
    ASSERT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    EXPECT_EQ(Body("dl0001.html"),
              (Lines{"<DL>", "<DL><DT>1. " + kFont + "Old ONE</FONT> - b. 1850",
                     "<DT>" + kFont + "+Unknown</FONT>", "<DL><DT>2. " + kFont + "Young ONE</FONT>",
                     "<DT>+" + kFont + "Husband TWO</FONT>", "</DL>", "</DL>"}));
}

// Register numbers run in order of appearance: John 1, Peter 2, Sue 3, Tim 4. Only Peter gets a
// link, because only he has children and thus an entry of his own. Peter's first marriage has no
// children, so no "They had" block follows it. The second marriage of each man opens with "also
// married".
TEST_F(DescendantReports, RegisterWithTwoMarriagesLinksAndSentences) {
    TwoMarriages();
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    EXPECT_EQ(Body("mr0001.html"),
              (Lines{
                  "<CENTER>Generations: [<A HREF='mr0001.html#G1'> 1</A> ] [<A "
                  "HREF='mr0001.html#G2'> 2</A> ] </CENTER>",
                  "<HR><BR>",
                  "<A NAME = 'G1'>",
                  "<FONT SIZE='+1' COLOR=#0000FF><CENTER>First Generation</CENTER></FONT><P>",
                  "<P>" + kFont + "1. <A NAME='1'>John SMITH</A></FONT>",
                  "<P>The parents of John are unknown. ",
                  "John was born 1800. ",
                  "He died 1870. ",
                  "<P>John married Mary JONES 1825 at Boston. ",
                  "The parents of Mary are unknown. ",
                  "Mary was born 1805. ",
                  "<P>They had the following children:",
                  "<OL TYPE=i>",
                  "<LI> (M) - 2  <A HREF='mr0001.html#2'>Peter SMITH</A>",
                  "<BR>Peter was born 1830. ",
                  "</OL>",
                  "<P><P>John also married Ann BROWN . ",
                  "The parents of Ann are unknown. ",
                  "<P>They had the following children:",
                  "<OL TYPE=i>",
                  "<LI> (F) - 3  Sue SMITH",
                  "<BR>Sue was christened 1835. ",
                  "She died, date unknown. ",
                  "</OL>",
                  "<HR><BR>",
                  "<A NAME = 'G2'>",
                  "<FONT SIZE='+1' COLOR=#0000FF><CENTER>Second Generation</CENTER></FONT><P>",
                  "<P>" + kFont + "2. <A NAME='2'>Peter SMITH</A></FONT>",
                  "<P>Peter is the son of <A HREF='#1'>John SMITH</A> and Mary JONES. ",
                  "He was born 1830. ",
                  "<P>Peter married Kate WHITE . ",
                  "The parents of Kate are unknown. ",
                  "<P><P>Peter also married Lucy GRAY . ",
                  "The parents of Lucy are unknown. ",
                  "<P>They had the following children:",
                  "<OL TYPE=i>",
                  "<LI> (U) - 4  Tim SMITH",
                  "<BR>",
                  "Tim married her spouse 1900. ",
                  "</OL>",
              }));
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

// Each case starts from a different person of the same fixture. Adam, of sex "U", is listed as the
// husband; Jo, a wife with no husband, gets "+Unknown"; Lee's two families are listed by marriage
// number.
TEST_F(DescendantReports, DescendancyListTakesRolesFromTheFamily) {
    RolesAgainstSex();
    const struct {
        int start;
        Lines body;
    } cases[] = {
        {1,
         {"<DL>", "<DL><DT>1. " + kFont + "Adam STONE</FONT>",
          "<DT>+" + kFont + "Eve STONE</FONT> - m. 1890",
          "<DL><DT>2. " + kFont + "Cain STONE</FONT> - b. 1900", "</DL>", "</DL>"}},
        {4,
         {"<DL>", "<DL><DT>1. " + kFont + "Jo LAKE</FONT>", "<DT>" + kFont + "+Unknown</FONT>",
          "<DL><DT>2. " + kFont + "Kim LAKE</FONT>", "</DL>", "</DL>"}},
        {6,
         {"<DL>", "<DL><DT>1. " + kFont + "Lee PARK</FONT>", "<DT>+" + kFont + "Ada PARK</FONT>",
          "<DL><DT>2. " + kFont + "Ola PARK</FONT>", "</DL>", "<DT>+" + kFont + "Max PARK</FONT>",
          "<DL><DT>2. " + kFont + "Ned PARK</FONT>", "</DL>", "</DL>"}},
    };
    // Each case regenerates from its own start person and compares the whole list body.
    for (const auto& c : cases) {
        ASSERT_TRUE(Generate(ReportType::DescendancyList, c.start).completed) << c.start;
        EXPECT_EQ(Body("dl0001.html"), c.body) << c.start;
    }
}

TEST_F(DescendantReports, RegisterTakesRolesFromTheFamilyAndWordsFromTheSex) {
    RolesAgainstSex();
    const struct {
        int start;
        Lines lines; // the marriage sentences and the children
    } cases[] = {
        {1,
         {"<P>Adam married Eve STONE 1890. ",
          "<P>They had the following children:", "<LI> (M) - 2  Cain STONE"}},
        // No husband stored: "He" from Jo's sex line, though Jo is the family's wife.
        {4, {"<P>He had the following children:", "<LI> (F) - 2  Kim LAKE"}},
        {6,
         {"<P>Lee married Ada PARK . ", "<P>They had the following children:",
          "<LI> (F) - 2  Ola PARK", "<P><P>Lee also married Max PARK . ",
          "<P>They had the following children:", "<LI> (M) - 3  Ned PARK"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Generate(ReportType::ModifiedRegister, c.start).completed) << c.start;
        Lines lines;
        // Keeps only the marriage sentences, the children headings and the child items, so the
        // other sentences of each entry do not enter the comparison.
        for (const std::string& l : Body("mr0001.html")) {
            if (l.find("married") != std::string::npos ||
                l.find("children:") != std::string::npos || l.starts_with("<LI>")) {
                lines.push_back(l);
            }
        }
        EXPECT_EQ(lines, c.lines) << c.start;
        EXPECT_TRUE(test::BrokenLinks(OutDir()).empty()) << c.start;
    }
}

// A four-man chain has three generations with children. D has none, so no fourth page is written.
// With NewPage, every page repeats the same generations index, linking to mrNNNN.html#GN. Page 1
// has only "Next", page 2 has both, page 3 has only "Previous". Links that cross pages carry the
// file name, as in mr0003.html#3.
TEST_F(DescendantReports, RegisterOnePagePerGeneration) {
    Indi(1, "A", "LINE", "M");
    Indi(2, "B", "LINE", "M");
    Indi(3, "C", "LINE", "M");
    Indi(4, "D", "LINE", "M");
    for (int i = 1; i <= 3; ++i) {
        Fam(i, i, 0, 1);
        Child(i, i + 1);
    }
    options.NewPage = true;
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    const std::string generations =
        "<CENTER>Generations: [<A HREF='mr0001.html#G1'> 1</A> ] [<A HREF='mr0002.html#G2'> "
        "2</A> ] [<A HREF='mr0003.html#G3'> 3</A> ] </CENTER>";
    const Lines page1 = Body("mr0001.html");
    const Lines page2 = Body("mr0002.html");
    const Lines page3 = Body("mr0003.html");
    EXPECT_EQ(page1.front(), generations);
    EXPECT_EQ(page2.front(), generations);
    EXPECT_EQ(page3.front(), generations);
    EXPECT_EQ(Lines(page1.end() - 2, page1.end()),
              (Lines{"<BR><BR><CENTER><A HREF='mr0002.html'> Next Generation </A>", "</CENTER>"}));
    EXPECT_EQ(Lines(page2.end() - 2, page2.end()),
              (Lines{"<BR><BR><CENTER><A HREF='mr0003.html'> Next Generation </A>",
                     "&nbsp;&nbsp;<A HREF='mr0001.html'> Previous Generation </A></CENTER>"}));
    EXPECT_EQ(page3.back(),
              "<BR><BR><CENTER><A HREF='mr0002.html'> Previous Generation </A></CENTER>");
    EXPECT_NE(
        std::find(page2.begin(), page2.end(), "<LI> (M) - 3  <A HREF='mr0003.html#3'>C LINE</A>"),
        page2.end());
    EXPECT_NE(std::find(page2.begin(), page2.end(),
                        "<P>B is the son of <A HREF='mr0001.html#1'>A LINE</A>. "),
              page2.end());
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/mr0004.html"));
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

// A person with no children has no register entry, leaving an empty generations index and nothing
// else.
TEST_F(DescendantReports, RegisterOfAPersonWithoutChildrenHasNoEntry) {
    Indi(1, "Lone", "WOLF", "M");
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    EXPECT_EQ(Body("mr0001.html"), Lines{"<CENTER>Generations: </CENTER>"});
}

TEST_F(DescendantReports, CancelledRegisterOrListWritesNoPage) {
    TwoMarriages();
    // Cancelling on every pump call stops the register before any page is written.
    pump.onPump = [&](int) { pump.SetCancelled(true); };
    EXPECT_FALSE(Generate(ReportType::ModifiedRegister, 1).completed);
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/mr0001.html"));

    pump.SetCancelled(false);
    // Clearing the cancel flag and the call count lets the second run count its pump calls from
    // zero again.
    pump.calls = 0;
    pump.onPump = [&](int call) { pump.SetCancelled(call >= 3); }; // during Peter's part
    const html::ReportOutcome outcome = Generate(ReportType::DescendancyList, 1);
    // A stopped run reports both not completed and cancelled.
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(OutDir())); // no page and no staging left behind
}

} // namespace
