// The line dispatcher: record state from level-0 lines, tags at fixed columns, the event flags
// that send DATE, PLAC and AGE lines to an event.
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

namespace {

struct Expect {
    const char* table; // "I" for IndiTbl by RIN, "F" for FamTbl by MRIN
    int number;
    const char* field;
    const char* value;
};

struct Case {
    const char* what;
    std::string lines;
    std::vector<Expect> expect;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        ImportFixture f;
        ASSERT_EQ(f.ImportText("0 HEAD\n" + c.lines + "0 TRLR\n"), ImportOutcome::Completed)
            << c.what;
        EXPECT_TRUE(f.prompter.messages.empty()) << c.what;
        for (const Expect& e : c.expect) {
            const std::string actual =
                std::string(e.table) == "I" ? f.Indi(e.number, e.field) : f.Fam(e.number, e.field);
            EXPECT_EQ(actual, e.value) << c.what << ": " << e.table << e.number << "." << e.field;
        }
    }
}

TEST(Dispatch, EventFlagsSendLevel2LinesToTheirEvent) {
    RunCases({
        {"birth date and place",
         "0 @I3@ INDI\n1 BIRT\n2 DATE 1850\n2 PLAC Boston\n",
         {{"I", 1, "BirtDate", "1850"}, {"I", 1, "BirtPlac", "Boston"}}},
        {"each event of an individual",
         "0 @I1@ INDI\n1 BAPM\n2 DATE B1\n2 PLAC B2\n1 DEAT\n2 DATE D1\n2 PLAC D2\n2 AGE 45\n"
         "1 BURI\n2 DATE U1\n2 PLAC U2\n",
         {{"I", 1, "BapmDate", "B1"},
          {"I", 1, "BapmPlac", "B2"},
          {"I", 1, "DeatDate", "D1"},
          {"I", 1, "DeatPlac", "D2"},
          {"I", 1, "DeatAge", "45"},
          {"I", 1, "BuriDate", "U1"},
          {"I", 1, "BuriPlac", "U2"}}},
        {"an unrecognised level-1 tag clears the flags",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n1 CHR\n2 DATE 1851\n2 PLAC Church\n",
         {{"I", 1, "BirtDate", "1850"}, {"I", 1, "BirtPlac", ""}}},
        {"CHR alone stores nothing",
         "0 @I1@ INDI\n1 CHR\n2 DATE 1850\n",
         {{"I", 1, "BirtDate", ""}, {"I", 1, "BapmDate", ""}}},
        {"age only at a death", "0 @I1@ INDI\n1 BIRT\n2 AGE 0\n", {{"I", 1, "DeatAge", ""}}},
        {"marriage of a family",
         "0 @I1@ INDI\n0 @F1@ FAM\n1 MARR\n2 DATE 1870\n2 PLAC Lyon\n",
         {{"F", 1, "MarrDate", "1870"}, {"F", 1, "MarrPlac", "Lyon"}}},
        {"DIV is recognised, so it keeps the marriage flag",
         "0 @F1@ FAM\n1 MARR\n2 DATE 1870\n1 DIV Y\n2 DATE 1880\n",
         {{"F", 1, "MarrDate", "1880"}, {"F", 1, "Div", "Y"}}},
        {"NAME keeps the flags of the individual before",
         "0 @I1@ INDI\n1 BIRT\n0 @I2@ INDI\n1 NAME Ann\n2 DATE 1900\n",
         {{"I", 1, "BirtDate", ""}, {"I", 2, "BirtDate", "1900"}}},
        {"two spaces after the tag keep one leading space",
         "0 @I1@ INDI\n1 BIRT\n2 DATE  1850\n2 PLAC   Rome\n",
         {{"I", 1, "BirtDate", " 1850"}, {"I", 1, "BirtPlac", "  Rome"}}},
    });
}

TEST(Dispatch, TagsAreReadAtFixedColumns) {
    RunCases({
        {"a lower-case tag is not recognised and clears the flags",
         "0 @I1@ INDI\n1 BIRT\n1 name Ann /Lee/\n2 DATE 1850\n",
         {{"I", 1, "GivenNames", ""}, {"I", 1, "BirtDate", ""}}},
        {"two spaces after the level move the tag off its columns",
         "0 @I1@ INDI\n1  NAME Ann /Lee/\n",
         {{"I", 1, "GivenNames", ""}}},
        {"level 3 and deeper, empty lines and lines of spaces change nothing",
         "0 @I1@ INDI\n1 BIRT\n\n     \n3 DATE 1700\n2 DATE 1850\n9 NAME X\n",
         {{"I", 1, "BirtDate", "1850"}, {"I", 1, "GivenNames", ""}}},
        {"leading and trailing spaces of a line are removed",
         "   0 @I1@ INDI   \n  1 SEX F  \n",
         {{"I", 1, "Sex", "F"}}},
        {"tabs are not spaces", "0 @I1@ INDI\n\t1 SEX F\n", {{"I", 1, "Sex", "U"}}},
    });
}

TEST(Dispatch, RecordStateFromLevel0Lines) {
    RunCases({
        {"lines of skipped records change nothing and leave the flags",
         "0 @I1@ INDI\n1 BIRT\n0 @S1@ SOUR\n1 TITL Parish book\n1 NAME X\n2 DATE 1999\n"
         "0 @N1@ NOTE\n1 CONT more\n0 @I2@ INDI\n2 DATE 1850\n",
         {{"I", 1, "Titl", ""},
          {"I", 1, "GivenNames", ""},
          {"I", 1, "BirtDate", ""},
          {"I", 2, "BirtDate", "1850"}}},
        {"a level-0 line naming INDI and FAM starts an individual",
         "0 @INDIFAM1@ INDI\n0 @FAMINDI2@ FAM\n1 SEX M\n",
         {{"I", 1, "Sex", "U"}, {"I", 2, "Sex", "M"}, {"F", 1, "MRIN", "<none>"}}},
        {"the text of a level-0 NOTE record starts no record",
         "0 @I1@ INDI\n0 @N1@ NOTE Born in INDIANA, FAMOUS\n1 SEX F\n",
         {{"I", 1, "Sex", "U"}, {"I", 2, "RIN", "<none>"}, {"F", 1, "MRIN", "<none>"}}},
        {"lines after the trailer are not read",
         "0 @I1@ INDI\n0 TRLR\n0 @I2@ INDI\n",
         {{"I", 2, "RIN", "<none>"}}},
    });
}

TEST(Dispatch, FileWithoutTrailerIsReadToItsEnd) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/"), ImportOutcome::Completed);
    EXPECT_EQ(f.Indi(1, "Surname"), "LEE");
}

TEST(Dispatch, EmptyFilesAndFilesWithoutRecordsAddNothing) {
    for (const std::string text : {"", "0 HEAD", "\n\n\n", "garbage\x01\x02 \xFF\xFE\x00"}) {
        ImportFixture f;
        const auto before = DumpTables(f.tree);
        EXPECT_EQ(f.ImportText(text), ImportOutcome::Completed);
        EXPECT_EQ(DumpTables(f.tree), before);
        EXPECT_TRUE(f.prompter.messages.empty());
    }
}

} // namespace
