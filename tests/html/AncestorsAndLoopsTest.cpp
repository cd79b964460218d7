// The ahnentafel of hand-built families, and every walk on trees that loop or run very deep.
#include "db/RecordSet.h"
#include "html/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace rw;
using Lines = std::vector<std::string>;

namespace {

const std::string kFont = "<FONT SIZE='+1' COLOR=#0000FF>";
const std::string kPad = "&nbsp;&nbsp;&nbsp;&nbsp;";

// Builds the centred generation title from an ordinal word: "Second" gives "<CENTER><FONT
// SIZE='+1' COLOR='#0000FF'>Second Generation</FONT></CENTER>". Unlike kFont, the colour here is
// quoted.
std::string Heading(const std::string& name) {
    return "<CENTER><FONT SIZE='+1' COLOR='#0000FF'>" + name + " Generation</FONT></CENTER>";
}

class Ancestors : public ::testing::Test, protected test::ReportFixture {};

// Family 100 has husband 0, so number 2 (the father of 1) is never written. Mia takes 2*1+1 = 3,
// and her parents take 2*3 = 6 and 2*3+1 = 7. Sam's line has no dates because his 1950 birth is
// after AftYear; Mia's 1925 and Gus's 1890 and 1920 dates stay.
TEST_F(Ancestors, FatherUnknownGivesNumbersOneThreeSixSeven) {
    Indi(1, "Sam", "X", "M", {{"BirtDate", "1950"}});
    Indi(3, "Mia", "Y", "F", {{"BirtDate", "1925"}, {"DeatDate", "1990"}});
    Indi(6, "Gus", "Y", "M", {{"BirtDate", "1890"}, {"BapmDate", "1891"}});
    Indi(7, "Eve", "Z", "F");
    Fam(100, 0, 3, 1, {{"MarrDate", "1948"}});
    Child(100, 1);
    Fam(101, 6, 7, 1, {{"MarrDate", "1920"}});
    Child(101, 3);
    options.OmitDates = true;
    options.AftYear = "1930";
    ASSERT_TRUE(Generate(ReportType::Ahnentafel, 1).completed);
    EXPECT_EQ(Body("ah0001.html"),
              (Lines{"<BR><BR>", Heading("First"), "<BR>" + kPad + "1 " + kFont + "Sam X</FONT> ",
                     "<BR><BR>", Heading("Second"),
                     "<BR>" + kPad + "3 " + kFont + "Mia Y</FONT>  - b. 1925, d. 1990", "<BR><BR>",
                     Heading("Third"),
                     "<BR>" + kPad + "6 " + kFont + "Gus Y</FONT>  - b. 1890, chr. 1891, m. 1920",
                     "<BR>" + kPad + "7 " + kFont + "Eve Z</FONT> "}));
}

// Gramps is the father of both parents, so he is reached as 2*2 = 4 through Dad and as 2*3 = 6
// through Mum. Only the first gets the anchor NAME='4'; the second is a back-link.
TEST_F(Ancestors, PedigreeCollapseLinksTheLaterNumberToTheFirst) {
    Indi(1, "Kid", "C", "M");
    Indi(2, "Dad", "C", "M");
    Indi(3, "Mum", "C", "F");
    Indi(4, "Gramps", "C", "M");
    Fam(10, 2, 3, 1);
    Child(10, 1);
    Fam(11, 4, 0, 1); // Dad and Mum are both children of Gramps
    Child(11, 2);
    Child(11, 3);
    ASSERT_TRUE(Generate(ReportType::Ahnentafel, 1).completed);
    const Lines body = Body("ah0001.html");
    for (const std::string& entry :
         {kPad + "4 " + kFont + "<A NAME='4'>Gramps C</A></FONT> ",
          kPad + "6 " + kFont + "Gramps C</FONT>  - see <A HREF='#4'>4</A>"}) {
        // Each expected entry must match a whole body line once "<BR>" is put in front. The entry
        // is streamed so a failure names which one was missing.
        EXPECT_NE(std::find(body.begin(), body.end(), "<BR>" + entry), body.end()) << entry;
    }
}

// A tree of one line: person k is the only child of person k - 1.
class Loops : public ::testing::Test, protected test::ReportFixture {
protected:
    // Family k-1 takes its husband's id, so family ids and father ids coincide. Every person is
    // male and born 1900. All inserts run inside one transaction on the tree's database, begun
    // before the first person and committed after the last.
    void Chain(int people) {
        tree.Db().BeginTrans();
        for (int k = 1; k <= people; ++k) {
            Indi(k, "P" + std::to_string(k), "LINE", "M", {{"BirtDate", "1900"}});
            if (k > 1) {
                Fam(k - 1, k - 1, 0, 1);
                Child(k - 1, k);
            }
        }
        tree.Db().CommitTrans();
    }
};

// Chain(3) makes 1 the father of 2 and 2 the father of 3. Family 3 then closes the loop 1 -> 2 ->
// 3 -> 1, and all three report types must still complete.
TEST_F(Loops, OwnDescendantAndOwnAncestorEndWithAFinishedPage) {
    Chain(3);
    Fam(3, 3, 0, 1);
    Child(3, 1); // person 1 is the child of person 3: everyone is their own descendant
    for (const ReportType type :
         {ReportType::DescendancyList, ReportType::ModifiedRegister, ReportType::Ahnentafel}) {
        ASSERT_TRUE(Generate(type, 1).completed) << static_cast<int>(type);
    }
    // Person 1 again, as the child of 3 and as the father of 2, is a line that links back.
    const Lines list = Body("dl0001.html");
    // Four entries: 1, 2 and 3, then person 1 again as entry 4, which links back to anchor I1
    // instead of descending a second time.
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const std::string& l) { return l.starts_with("<DL><DT>"); }),
              4);
    EXPECT_NE(std::find(list.begin(), list.end(),
                        "<DL><DT>4. " + kFont + "P1 LINE</FONT> - see <A HREF='#I1'>1</A>"),
              list.end());
    // For the register, only a fully written page is checked: it must end with the closing HTML
    // tag.
    EXPECT_EQ(Page("mr0001.html").back(), "</HTML>");
    const Lines ahnen = Body("ah0001.html");
    EXPECT_EQ(std::count_if(ahnen.begin(), ahnen.end(),
                            [](const std::string& l) { return l.find("LINE") != l.npos; }),
              4); // 1, its father 3, his father 2, whose father 1 is not climbed again
    // Ahnentafel numbers climb 1 (person 1), 2 (father 3), 4 (father 2), 8 (father 1 again).
    // Number 8 is the repeat, so it links to #1.
    EXPECT_EQ(ahnen.back(),
              "<BR>" + kPad + "8 " + kFont + "P1 LINE</FONT>  - see <A HREF='#1'>1</A>");
    // The back-links #I1 and #1 written above must each find their anchor in the output directory.
    EXPECT_TRUE(test::BrokenLinks(OutDir()).empty());
}

// A line of 100000 generations must not exhaust the stack or stall in any of the three walks.
TEST_F(Loops, AHundredThousandGenerationsNeitherLoopNorOverflow) {
    constexpr int kPeople = 100000;
    Chain(kPeople);
    ASSERT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    const Lines list = Page("dl0001.html");
    EXPECT_EQ(list.back(), "</HTML>");
    EXPECT_NE(std::find(list.begin(), list.end(),
                        "<DL><DT>100000. " + kFont + "P100000 LINE</FONT> - b. 1900"),
              list.end());

    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    const std::string reg = test::ReadFile(OutDir() + "/mr0001.html");
    // Register ordinals are spelled out up to at least "Twentieth" but are numeric by 99999. Child
    // 99999 is linked because he has his own entry further on. P100000 has no children, so he has
    // no entry and his item carries no link.
    EXPECT_NE(reg.find("<CENTER>Twentieth Generation</CENTER>"), std::string::npos);
    EXPECT_NE(reg.find("<CENTER>99999th Generation</CENTER>"), std::string::npos);
    EXPECT_NE(reg.find("<LI> (M) - 99999  <A HREF='mr0001.html#99999'>P99999 LINE</A>"),
              std::string::npos);
    EXPECT_NE(reg.find("<LI> (M) - 100000  P100000 LINE"), std::string::npos);

    // Climbing from person 100000, the entry at 2^30 = 1073741824 is the 31st, held by person
    // 100000 - 30 = 99970.
    ASSERT_TRUE(Generate(ReportType::Ahnentafel, kPeople).completed);
    const Lines ahnen = Body("ah0001.html");
    // Fathers only: 1, 2, 4 ... 2^30; the next number would leave the 32-bit range.
    EXPECT_EQ(std::count_if(ahnen.begin(), ahnen.end(),
                            [](const std::string& l) { return l.find("LINE") != l.npos; }),
              31);
    EXPECT_NE(std::find(ahnen.begin(), ahnen.end(),
                        "<BR>1073741824 " + kFont + "P99970 LINE</FONT>  - b. 1900"),
              ahnen.end());
}

TEST_F(Loops, CancelDuringTheAncestorWalkWritesNoPageAndRollsTheRowsBack) {
    Chain(10);
    // The pump receives its call count; the run is cancelled from the fifth call on, partway
    // through the walk. The outcome must report cancelled, leave no page, leave the output
    // directory empty and leave no ahnentafel rows behind.
    pump.onPump = [&](int call) { pump.SetCancelled(call > 4); };
    EXPECT_TRUE(Generate(ReportType::Ahnentafel, 10).cancelled);
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/ah0001.html"));
    EXPECT_TRUE(std::filesystem::is_empty(OutDir()));
    EXPECT_EQ(tree.AhnenTbl->RecordCount(), 0); // the rows stored so far went with the run
}

} // namespace
