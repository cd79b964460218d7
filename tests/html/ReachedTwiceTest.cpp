// People reached by more than one line (marriages of relatives, a child linked twice): every
// report writes each of them in full once and links every later place to that one.
#include "html/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace rw;
using Lines = std::vector<std::string>;

namespace {

const std::string kFont = "<FONT SIZE='+1' COLOR=#0000FF>";
const std::string kPad = "&nbsp;&nbsp;&nbsp;&nbsp;";

std::uintmax_t BytesIn(const std::string& dir) {
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        bytes += e.file_size();
    }
    return bytes;
}

long CountContaining(const Lines& lines, const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != l.npos; });
}

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ReachedTwice : public ::testing::Test, protected test::ReportFixture {
protected:
    // The lines of every page written.
    Lines AllPages() const {
        Lines all;
        for (const auto& e : std::filesystem::directory_iterator(OutDir())) {
            const Lines page = test::PageLines(e.path().string());
            all.insert(all.end(), page.begin(), page.end());
        }
        return all;
    }

    // A founding couple (1, 2); in each of generations 2 to 21 a brother (2k - 1) and a
    // sister (2k), children of the couple before them, who marry each other up to generation
    // 20: 42 people, and 2^20 lines of descent from the founder to the last pair.
    void SiblingChain() {
        tree.Db().BeginTrans();
        Indi(1, "Adam", "CHAIN", "M", {{"BirtDate", "1600"}});
        Indi(2, "Eve", "OTHER", "F", {{"BirtDate", "1601"}});
        Fam(1, 1, 2, 1, {{"MarrDate", "1620"}});
        for (int k = 2; k <= 21; ++k) {
            const std::string year = std::to_string(1600 + 20 * k);
            Indi(2 * k - 1, "Brother" + std::to_string(k), "CHAIN", "M", {{"BirtDate", year}});
            Indi(2 * k, "Sister" + std::to_string(k), "CHAIN", "F", {{"BirtDate", year}});
            Child(k - 1, 2 * k - 1);
            Child(k - 1, 2 * k);
            if (k <= 20) {
                Fam(k, 2 * k - 1, 2 * k, 1);
            }
        }
        tree.Db().CommitTrans();
    }

    // Sam's son Abe marries Nan, the daughter of his sister Bea. Their son Kit (who has a son)
    // and their daughter Jo (who has none) descend from Sam through Abe and through Bea.
    void UncleAndNiece() {
        Indi(1, "Sam", "OAK", "M", {{"BirtDate", "1800"}});
        Indi(2, "Wilma", "ASH", "F");
        Indi(3, "Abe", "OAK", "M", {{"BirtDate", "1825"}});
        Indi(4, "Bea", "OAK", "F");
        Indi(5, "Yul", "ELM", "M");
        Indi(6, "Nan", "ELM", "F", {{"BirtDate", "1850"}});
        Indi(7, "Kit", "OAK", "M");
        Indi(8, "Zoe", "FIR", "F");
        Indi(9, "Lou", "OAK", "M");
        Indi(10, "Jo", "OAK", "F");
        Fam(10, 1, 2, 1);
        Child(10, 3);
        Child(10, 4);
        Fam(11, 5, 4, 1);
        Child(11, 6);
        Fam(12, 3, 6, 1, {{"MarrDate", "1870"}});
        Child(12, 7);
        Child(12, 10);
        Fam(13, 7, 8, 1);
        Child(13, 9);
    }
};

// Without the rule each report of this chain runs to hundreds of megabytes.
TEST_F(ReachedTwice, SiblingMarriagesGiveSmallReportsWhoseLinksAllResolve) {
    SiblingChain();
    const struct {
        ReportType type;
        int start;
        bool newPage;
        long full;    // people written in full, each once
        long repeats; // lines of a person reached again
    } cases[] = {
        // 41 descendants; the children of generations 3 to 21 are reached again through
        // their mother, the sister.
        {ReportType::DescendancyList, 1, false, 41, 38},
        // 39 entries (everybody with children); generation 21 is listed, without entries.
        {ReportType::ModifiedRegister, 1, false, 39, 38},
        {ReportType::ModifiedRegister, 1, true, 39, 38},
        // The last brother: 1, then a brother and sister in every generation up to the
        // founders at 2^20 and 2^20 + 1; the parents of each sister are the ones of her
        // brother, so 6, 7, 10, 11 ... are later places.
        {ReportType::Ahnentafel, 41, false, 41, 38},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(OutDir());
        std::filesystem::create_directories(OutDir());
        options.NewPage = c.newPage;
        const auto label = ::testing::Message() << static_cast<int>(c.type) << " " << c.newPage;
        ASSERT_TRUE(Generate(c.type, c.start).completed) << label;
        EXPECT_LT(BytesIn(OutDir()), 100000U) << label;
        EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{}) << label;
        const Lines all = AllPages();
        if (c.type == ReportType::ModifiedRegister) {
            EXPECT_EQ(CountContaining(all, "<P>" + kFont), c.full) << label; // entry headers
            // Generation 21 is listed under both parents, the first time with an anchor.
            EXPECT_EQ(CountContaining(all, "<LI> (M) - 40  <A NAME='40'>Brother21 CHAIN</A>"), 1)
                << label;
        } else if (c.type == ReportType::DescendancyList) {
            EXPECT_EQ(CountContaining(all, "<DL><DT>"), c.full + c.repeats) << label;
        } else {
            EXPECT_EQ(CountContaining(all, " - b. "), c.full) << label;
        }
        EXPECT_EQ(CountContaining(all, " - see <A HREF="), c.repeats) << label;
    }
}

TEST_F(ReachedTwice, DescendancyListLinksLaterLinesToTheFirst) {
    UncleAndNiece();
    ASSERT_TRUE(Generate(ReportType::DescendancyList, 1).completed);
    EXPECT_EQ(Body("dl0001.html"),
              (Lines{"<DL>",
                     "<DL><DT>1. " + kFont + "Sam OAK</FONT> - b. 1800",
                     "<DT>+" + kFont + "Wilma ASH</FONT>",
                     "<DL><DT>2. " + kFont + "Abe OAK</FONT> - b. 1825",
                     "<DT>+" + kFont + "Nan ELM</FONT> - b. 1850, m. 1870",
                     "<DL><DT>3. " + kFont + "<A NAME='I7'>Kit OAK</A></FONT>",
                     "<DT>+" + kFont + "Zoe FIR</FONT>",
                     "<DL><DT>4. " + kFont + "Lou OAK</FONT>",
                     "</DL>",
                     "</DL>",
                     "<DL><DT>3. " + kFont + "<A NAME='I10'>Jo OAK</A></FONT>",
                     "</DL>",
                     "</DL>",
                     "<DL><DT>2. " + kFont + "Bea OAK</FONT>",
                     "<DT>+" + kFont + "Yul ELM</FONT>",
                     "<DL><DT>3. " + kFont + "Nan ELM</FONT> - b. 1850",
                     "<DT>+" + kFont + "Abe OAK</FONT> - b. 1825, m. 1870",
                     "<DL><DT>4. " + kFont + "Kit OAK</FONT> - see <A HREF='#I7'>3</A>",
                     "</DL>",
                     "<DL><DT>4. " + kFont + "Jo OAK</FONT> - see <A HREF='#I10'>3</A>",
                     "</DL>",
                     "</DL>",
                     "</DL>",
                     "</DL>"}));
}

TEST_F(ReachedTwice, RegisterNumbersEachPersonOnceAndLinksAcrossPages) {
    UncleAndNiece();
    options.NewPage = true;
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    // Numbers: Sam 1; Abe 2, Bea 3; Kit 4, Jo 5 (through Abe, the earlier), Nan 6; Lou 7.
    const Lines page2 = Body("mr0002.html");
    const Lines page3 = Body("mr0003.html");
    for (const std::string& line : {
             // Abe's children: the full items; Jo has no entry, so her item is the anchor.
             std::string("<LI> (M) - 4  <A HREF='mr0003.html#4'>Kit OAK</A>"),
             std::string("<LI> (F) - 5  <A NAME='5'>Jo OAK</A>"),
             // Abe's wife is in the next generation: her parent's link names her page.
             std::string(
                 "Nan is the daughter of Yul ELM and <A HREF='mr0002.html#3'>Bea OAK</A>. "),
         }) {
        EXPECT_TRUE(Has(page2, line)) << line;
    }
    for (const std::string& line : {
             std::string("<P>" + kFont + "6. <A NAME='6'>Nan ELM</A></FONT>"),
             std::string("<LI> (M) - 4  Kit OAK - see <A HREF='mr0003.html#4'>4</A>"),
             std::string("<LI> (F) - 5  Jo OAK - see <A HREF='mr0002.html#5'>5</A>"),
             // Kit's parents are of generations 2 and 3.
             std::string("<P>Kit is the son of <A HREF='mr0002.html#2'>Abe OAK</A> and <A "
                         "HREF='mr0003.html#6'>Nan ELM</A>. "),
         }) {
        EXPECT_TRUE(Has(page3, line)) << line;
    }
    EXPECT_EQ(CountContaining(page3, "<LI>"), 3); // Kit's son, and Nan's two children
    EXPECT_FALSE(std::filesystem::exists(OutDir() + "/mr0005.html"));
    EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
}

TEST_F(ReachedTwice, RegisterLinksNoParentWithoutAnEntry) {
    // Cy and Di are cousins. Di's only family is Cy's second marriage, so she counts as
    // unmarried and has a number but no entry; their son Kid, walked through Cy, has one.
    Indi(1, "Gus", "ROOT", "M");
    Indi(2, "Al", "ROOT", "M");
    Indi(3, "Bo", "ROOT", "F");
    Indi(4, "Cy", "ROOT", "M");
    Indi(5, "Di", "ROOT", "F");
    Indi(6, "Una", "WEST", "F");
    Indi(7, "Kid", "ROOT", "M");
    Indi(8, "Tot", "ROOT", "F");
    Fam(10, 1, 0, 1);
    Child(10, 2);
    Child(10, 3);
    Fam(11, 2, 0, 1);
    Child(11, 4);
    Fam(12, 0, 3, 1);
    Child(12, 5);
    Fam(13, 4, 6, 1);
    Fam(14, 4, 5, 2);
    Child(14, 7);
    Fam(15, 7, 0, 1);
    Child(15, 8);
    for (const bool newPage : {false, true}) {
        std::filesystem::remove_all(OutDir());
        std::filesystem::create_directories(OutDir());
        options.NewPage = newPage;
        ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed) << newPage;
        const Lines all = AllPages();
        const std::string cy = newPage ? "mr0003.html#4" : "#4";
        EXPECT_TRUE(Has(all, "<P>Kid is the son of <A HREF='" + cy + "'>Cy ROOT</A> and Di ROOT. "))
            << newPage;
        EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{}) << newPage;
    }
}

TEST_F(ReachedTwice, AhnentafelOfCousinsChildLinksTheLaterNumbersToTheFirst) {
    // Kid's parents Cy and Di are first cousins: Cy's father Al and Di's mother Bo are the
    // children of Gus and Gwen. Gus's father Old is numbered from Gus's first number only.
    Indi(1, "Gus", "ROOT", "M", {{"BirtDate", "1800"}});
    Indi(2, "Gwen", "ROOT", "F");
    Indi(3, "Al", "ROOT", "M");
    Indi(4, "Bo", "ROOT", "F");
    Indi(5, "Ann", "WEST", "F");
    Indi(6, "Bob", "EAST", "M");
    Indi(7, "Cy", "ROOT", "M");
    Indi(8, "Di", "EAST", "F");
    Indi(9, "Kid", "ROOT", "M");
    Indi(10, "Old", "ROOT", "M");
    Fam(10, 1, 2, 1, {{"MarrDate", "1825"}});
    Child(10, 3);
    Child(10, 4);
    Fam(11, 3, 5, 1);
    Child(11, 7);
    Fam(12, 6, 4, 1);
    Child(12, 8);
    Fam(13, 7, 8, 1);
    Child(13, 9);
    Fam(14, 10, 0, 1);
    Child(14, 1);
    ASSERT_TRUE(Generate(ReportType::Ahnentafel, 9).completed);
    const auto entry = [](const std::string& number, const std::string& name) {
        return "<BR>" + number + " " + kFont + name + "</FONT> ";
    };
    const auto heading = [](const std::string& name) {
        return "<CENTER><FONT SIZE='+1' COLOR='#0000FF'>" + name + " Generation</FONT></CENTER>";
    };
    const std::string pad3 = "&nbsp;&nbsp;&nbsp;";
    EXPECT_EQ(Body("ah0001.html"),
              (Lines{"<BR><BR>",
                     heading("First"),
                     entry(kPad + "1", "Kid ROOT"),
                     "<BR><BR>",
                     heading("Second"),
                     entry(kPad + "2", "Cy ROOT"),
                     entry(kPad + "3", "Di EAST"),
                     "<BR><BR>",
                     heading("Third"),
                     entry(kPad + "4", "Al ROOT"),
                     entry(kPad + "5", "Ann WEST"),
                     entry(kPad + "6", "Bob EAST"),
                     entry(kPad + "7", "Bo ROOT"),
                     "<BR><BR>",
                     heading("Fourth"),
                     entry(kPad + "8", "<A NAME='8'>Gus ROOT</A>") + " - b. 1800, m. 1825",
                     entry(kPad + "9", "<A NAME='9'>Gwen ROOT</A>"),
                     entry(pad3 + "14", "Gus ROOT") + " - see <A HREF='#8'>8</A>",
                     entry(pad3 + "15", "Gwen ROOT") + " - see <A HREF='#9'>9</A>",
                     "<BR><BR>",
                     heading("Fifth"),
                     entry(pad3 + "16", "Old ROOT")}));
    EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
}

} // namespace
