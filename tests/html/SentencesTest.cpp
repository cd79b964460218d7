// The sentences about an individual, case by case, from hand-built rows.
#include "html/Sentences.h"

#include "db/RecordSet.h"
#include "support/TreeFixture.h"

#include <gtest/gtest.h>

using namespace rw;
using namespace rw::html;

namespace {

class SentencesTest : public ::testing::Test, protected test::TreeFixture {
protected:
    // Members are built in declaration order, so options, prompter, progress and pump exist before
    // run takes them, and run exists before s; the body then points the pages at the output
    // folder, where FamilyRecordEventLine reads its page back.
    SentencesTest() : run(tree, options, {prompter, progress, pump}, "") {
        options.DirName = OutDir();
    }

    // Adds one register row for rin with the given spouse, marriage number, date, place and
    // divorce flag, then leaves the cursor on it so a caller can edit it further, as the numbered
    // lambda does.
    void Regi(int rin, int spouse, int marr, const std::string& date, const std::string& place,
              const std::string& div = "N") {
        db::RecordSet& r = *tree.RegiTbl;
        r.AddNew();
        r.SetField("RIN", rin);
        r.SetField("Spouse", spouse);
        r.SetField("Marr", marr);
        r.SetField("MarrDate", date);
        r.SetField("MarrPlac", place);
        r.SetField("Div", div);
        r.Update();
        r.MoveToLastModified();
    }

    HtmlOptions options = InitialHtmlOptions(2026, "");
    test::ScriptedPrompter prompter;
    NullProgress progress;
    NullPump pump;
    ReportRun run;
    Sentences s{run};
};

TEST_F(SentencesTest, Parents) {
    Indi(1, "Peter", "SMITH", "M");
    Indi(2, "Ann", "LEE", "F");
    Indi(3, "John", "SMITH", "M", {{"Titl", "Jr."}});
    Indi(4, "Mary", "SMITH", "F", {{"BuriPlac", "Salem"}});
    Indi(5, "Lost", "CHILD", "M");
    Indi(6, "Orphan", "X", "F");
    Fam(10, 1, 2, 1);
    Child(10, 3);
    Child(10, 4);
    // Family 11 names individuals 98 and 99, who are not stored, so Orphan gets no sentence and no
    // unknown-parents flag.
    Fam(11, 98, 99, 1); // neither parent stored
    Child(11, 6);
    // The 0 leaves Lost with one named parent, Peter.
    Fam(12, 1, 0, 2);
    Child(12, 5);
    Indi(7, "Nell", "X", "F");
    Indi(8, "Ned", "X", "M");
    Fam(13, 8, 0, 1);
    Child(13, 7);
    // Peter has a register entry (a row of generation 1 with children): his name becomes a
    // link into the page of generation 1. Ned has a number but no entry: no link.
    const auto numbered = [&](int rin, int seqNo, bool children) {
        Regi(rin, 0, 1, "", "");
        tree.RegiTbl->Edit();
        tree.RegiTbl->SetField("SeqNo", seqNo);
        tree.RegiTbl->SetField("Gen", 1);
        tree.RegiTbl->SetField("Children", children);
        tree.RegiTbl->Update();
    };
    // Peter gets sequence number 7 with children, so links to him read mr0001.html#7, from the
    // prefix mr and the page of generation 1; Ned's row has no children, so he is named without a
    // link.
    numbered(1, 7, true);
    numbered(8, 9, false);
    options.NewPage = true;
    options.FilePrefix = "mr";

    const struct {
        int rin;
        std::string text;
        bool noParent;
    } cases[] = {
        {3, "John, Jr. is the son of <A HREF='mr0001.html#7'>Peter SMITH</A> and Ann LEE. ", false},
        {4, "Mary was the daughter of <A HREF='mr0001.html#7'>Peter SMITH</A> and Ann LEE. ",
         false},
        {5, "Lost is the son of <A HREF='mr0001.html#7'>Peter SMITH</A>. ", false},
        {6, "", false},
        {7, "Nell is the daughter of Ned X. ", false},
        {1, "The parents of Peter are unknown. ", true},
    };
    // John's title follows his given name after a comma; Mary's burial place puts her sentence in
    // the past tense; son or daughter follows the sex; Peter is a child in no family, so only he
    // sets NoParentInfo.
    for (const auto& c : cases) {
        Current(c.rin);
        s.ParInfo();
        EXPECT_EQ(s.ParentInformation, c.text) << c.rin;
        EXPECT_EQ(s.NoParentInfo, c.noParent) << c.rin;
        EXPECT_EQ(tree.IndiTbl->Number("RIN"), c.rin); // back on the individual
    }
    s.BirtInfo(); // after "unknown parents" the sentence starts with the given names
    EXPECT_EQ(s.BirthInformation, "");
    // Peter, still current from the last case, gains a birth place, which is enough for a birth
    // sentence.
    tree.IndiTbl->Edit();
    tree.IndiTbl->SetField("BirtPlac", "Boston");
    tree.IndiTbl->Update();
    s.BirtInfo();
    EXPECT_EQ(s.BirthInformation, "Peter was born at Boston. ");
}

TEST_F(SentencesTest, BirthAndDeath) {
    const struct {
        std::map<std::string, std::string> fields;
        std::string birth;
        std::string death;
    } cases[] = {
        {{{"BirtDate", "12 MAR 1850"}, {"BirtPlac", "Boston"}, {"BapmDate", "3 APR 1850"}},
         "He was born 12 MAR 1850 at Boston and was christened 3 APR 1850. ",
         ""},
        {{{"BapmDate", "1 JAN 1800"}}, "He was christened 1 JAN 1800. ", ""},
        {{{"BapmPlac", "Boston"}}, " at Boston. ", ""},
        {{{"DeatDate", "DEAD"}, {"DeatAge", "70"}}, "", "He died, date unknown aged 70. "},
        {{{"DeatDate", "dead"}}, "", "He died dead. "},
        {{{"DeatAge", "70"}}, "", "He died aged 70. "},
        {{{"BuriPlac", "Salem"}}, "", " and was buried at Salem. "},
        {{{"DeatDate", "4 JUN 1901"},
          {"DeatAge", "71"},
          {"DeatPlac", "Salem"},
          {"BuriDate", "7 JUN 1901"}},
         "",
         "He died 4 JUN 1901 aged 71 at Salem and was buried 7 JUN 1901. "},
        {{{"DeatPlac", "<Salem & Co>"}}, "", "He died at &lt;Salem &amp; Co&gt;. "},
    };
    int rin = 0;
    // Upper-case DEAD becomes "date unknown" while lower-case dead is printed as stored, and
    // places are escaped for HTML.
    for (const auto& c : cases) {
        // Each case adds a new male Tom with the next RIN from 1 upward, so Current(1) below finds
        // the one born 1850.
        Indi(++rin, "Tom", "X", "M", c.fields);
        Current(rin);
        // NoParentInfo set to true would open the sentence with the given names, as Parents shows;
        // false keeps the pronoun He.
        s.NoParentInfo = false;
        s.BirtInfo();
        s.DeatInfo();
        EXPECT_EQ(s.BirthInformation, c.birth) << rin;
        EXPECT_EQ(s.DeathInformation, c.death) << rin;
    }
    // With OmitDates and AftYear 1800, a birth in 1850 falls after the cut year, so the whole
    // birth sentence is withheld.
    options.OmitDates = true;
    options.AftYear = "1800";
    Current(1); // born 1850: dates and places withheld
    s.BirtInfo();
    EXPECT_EQ(s.BirthInformation, "");
}

TEST_F(SentencesTest, Marriages) {
    Indi(1, "Mary", "JONES", "F");
    Indi(2, "John", "SMITH", "M", {{"BirtDate", "1920"}});
    Indi(3, "Paul", "BROWN", "M");
    const struct {
        int spouse;
        int marr;
        bool detail;
        std::string date, place, div;
        std::string text;
    } cases[] = {
        {2, 1, false, "5 MAY 1872", "Boston", "N",
         "Mary married John SMITH 5 MAY 1872 at Boston. "},
        {3, 2, false, "", "", "N", "<P>Mary also married Paul BROWN . "},
        {3, 2, true, "", "Salem", "N", "<BR>Mary also married Paul BROWN  at Salem. "},
        {9, 1, false, "", "", "N", ""},
        {9, 1, false, "", "", "Y", "The marriage ended in divorce."},
        {9, 1, false, "1870", "", "N", "Mary married her spouse 1870. "},
    };
    // Marriage number 1 gives "married", and 2 gives "also married" opened by <P>, or by <BR> when
    // detail is asked. Spouse 9 is not stored: with no date and no divorce nothing is said, a
    // divorce flag Y alone gives the divorce sentence, and a date names "her spouse".
    for (const auto& c : cases) {
        Current(1);
        // Each case adds a fresh register row and leaves the table on it.
        Regi(1, c.spouse, c.marr, c.date, c.place, c.div);
        s.MarrInfo(c.detail);
        EXPECT_EQ(s.MarriageInformation, c.text);
        EXPECT_EQ(tree.IndiTbl->Number("RIN"), 1);
    }
    options.OmitDates = true;
    // John's birth in 1920 falls after the cut year 1900, so the 1872 date and the place are
    // dropped from the sentence.
    options.AftYear = "1900";
    Current(1);
    Regi(1, 2, 1, "5 MAY 1872", "Boston");
    s.MarrInfo(false);
    EXPECT_EQ(s.MarriageInformation, "Mary married John SMITH. "); // spouse born 1920
    EXPECT_EQ(s.BirthInformation, "");
}

TEST_F(SentencesTest, FamilyRecordEventLine) {
    Indi(1, "Tom", "X", "M", {{"BirtDate", "1 JAN 1800"}});
    Current(1);
    // The event lines are written into an open page, so the page is opened first and closed before
    // it is read back.
    run.pages.OpenPage("t.html");
    FamRecDatePlace(run, *tree.IndiTbl, "Born.........: ", "1 JAN 1800", "");
    // Date and place are trimmed and joined by ", "; a line with neither, as for the christening,
    // is not written.
    FamRecDatePlace(run, *tree.IndiTbl, "Died.........: ", " 2 FEB 1870 ", " Boston ");
    FamRecDatePlace(run, *tree.IndiTbl, "Buried.......: ", "", "Salem");
    FamRecDatePlace(run, *tree.IndiTbl, "Christeneded.: ", "", "");
    run.pages.ClosePage();
    EXPECT_EQ(test::PageLines(OutDir() + "/t.html"),
              (std::vector<std::string>{"<I>Born.........: </I>1 JAN 1800<BR>",
                                        "<I>Died.........: </I>2 FEB 1870, Boston<BR>",
                                        "<I>Buried.......: </I>Salem<BR>"}));
}

} // namespace
