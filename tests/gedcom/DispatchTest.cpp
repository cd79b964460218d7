// The line dispatcher: record state from level-0 lines, lines taken apart by GEDCOM's grammar,
// and DATE, PLAC and AGE lines kept only under the events they belong to.
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

namespace {

// One expected value. Any table letter other than "I" is read from FamTbl.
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

// Each case runs in its own fixture, wrapped in HEAD and TRLR lines. No message may be shown, so
// these cases test lines that are dropped or stored quietly, never errors.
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

TEST(Dispatch, DatesAndPlacesBelongToTheirEvent) {
    // A CHR fills the baptism fields only while no BAPM has been met, in either order. Its place
    // is not kept when a BAPM replaces its date, and DATE or PLAC under a non-event tag such as
    // OCCU, TITL or NOTE is dropped.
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
        {"a christening is the baptism when there is none",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n1 CHR\n2 DATE 1851\n2 PLAC Church\n",
         {{"I", 1, "BirtDate", "1850"},
          {"I", 1, "BirtPlac", ""},
          {"I", 1, "BapmDate", "1851"},
          {"I", 1, "BapmPlac", "Church"}}},
        {"the baptism wins over a christening before it",
         "0 @I1@ INDI\n1 CHR\n2 DATE 1851\n2 PLAC Church\n1 BAPM\n2 DATE 1852\n",
         {{"I", 1, "BapmDate", "1852"}, {"I", 1, "BapmPlac", ""}}},
        {"the baptism wins over a christening after it",
         "0 @I1@ INDI\n1 BAPM\n2 DATE 1852\n1 CHR\n2 DATE 1851\n",
         {{"I", 1, "BapmDate", "1852"}}},
        {"a term of office under OCCU is no burial date",
         "0 @I1@ INDI\n1 BURI\n2 DATE 1963\n1 OCCU President\n2 DATE FROM 1961 TO 1963\n"
         "1 TITL Senator\n2 PLAC Washington\n1 NOTE x\n2 DATE 1999\n",
         {{"I", 1, "BuriDate", "1963"}, {"I", 1, "BuriPlac", ""}, {"I", 1, "Occu", "President"}}},
        {"age only at a death", "0 @I1@ INDI\n1 BIRT\n2 AGE 0\n", {{"I", 1, "DeatAge", ""}}},
        {"marriage of a family",
         "0 @I1@ INDI\n0 @F1@ FAM\n1 MARR\n2 DATE 1870\n2 PLAC Lyon\n",
         {{"F", 1, "MarrDate", "1870"}, {"F", 1, "MarrPlac", "Lyon"}}},
        {"a divorce date is not the marriage date",
         "0 @F1@ FAM\n1 MARR\n2 DATE 1870\n1 DIV Y\n2 DATE 1880\n",
         {{"F", 1, "MarrDate", "1870"}, {"F", 1, "Div", "Y"}}},
        {"a new record ends the event of the one before",
         "0 @I1@ INDI\n1 BIRT\n0 @I2@ INDI\n1 NAME Ann\n2 DATE 1900\n",
         {{"I", 1, "BirtDate", ""}, {"I", 2, "BirtDate", ""}}},
        {"two spaces after the tag keep one leading space",
         "0 @I1@ INDI\n1 BIRT\n2 DATE  1850\n2 PLAC   Rome\n",
         {{"I", 1, "BirtDate", " 1850"}, {"I", 1, "BirtPlac", "  Rome"}}},
    });
}

// Tags and levels are matched case-sensitively and whole, so SEXY, NAMES, TITLE and level 10 are
// ignored. A sex left unset reads as U.
TEST(Dispatch, LinesTakenApartByTheirGrammar) {
    RunCases({
        {"a lower-case tag is not recognised and ends the event",
         "0 @I1@ INDI\n1 BIRT\n1 name Ann /Lee/\n2 DATE 1850\n",
         {{"I", 1, "GivenNames", ""}, {"I", 1, "BirtDate", ""}}},
        {"more than one blank between the parts is tolerated",
         "0  @I1@   INDI\n1  NAME Ann /Lee/\n",
         {{"I", 1, "GivenNames", "Ann "}, {"I", 1, "Surname", "LEE"}}},
        {"tags and levels are matched whole",
         "0 @I1@ INDI\n1 SEXY M\n1 NAMES Ann\n10 NAME Bob\n1 TITLE Sir\n",
         {{"I", 1, "Sex", "U"}, {"I", 1, "GivenNames", ""}, {"I", 1, "Titl", ""}}},
        {"level 3 and deeper, empty lines and lines of spaces change nothing",
         "0 @I1@ INDI\n1 BIRT\n\n     \n3 DATE 1700\n2 DATE 1850\n9 NAME X\n",
         {{"I", 1, "BirtDate", "1850"}, {"I", 1, "GivenNames", ""}}},
        {"leading and trailing spaces of a line are removed",
         "   0 @I1@ INDI   \n  1 SEX F  \n",
         {{"I", 1, "Sex", "F"}}},
        {"leading tabs are white space too", "0 @I1@ INDI\n\t1 SEX F\n", {{"I", 1, "Sex", "F"}}},
    });
}

TEST(Dispatch, RecordStateFromLevel0Lines) {
    RunCases({
        {"lines of skipped records change nothing",
         "0 @I1@ INDI\n1 BIRT\n0 @S1@ SOUR\n1 TITL Parish book\n1 NAME X\n2 DATE 1999\n"
         "0 @N1@ NOTE\n1 CONT more\n0 @I2@ INDI\n2 DATE 1850\n",
         {{"I", 1, "Titl", ""},
          {"I", 1, "GivenNames", ""},
          {"I", 1, "BirtDate", ""},
          {"I", 2, "BirtDate", ""}}},
        {"a record's type is its tag alone",
         "0 @X1@ INDIVIDUAL\n0 @F1@ _FAMSTAT\n0 @INDIFAM1@ INDI\n1 SEX M\n",
         {{"I", 1, "Sex", "M"}, {"I", 2, "RIN", "<none>"}, {"F", 1, "MRIN", "<none>"}}},
        {"the text of a level-0 NOTE record starts no record",
         "0 @I1@ INDI\n0 @N1@ NOTE Born in INDIANA, FAMOUS\n1 SEX F\n",
         {{"I", 1, "Sex", "U"}, {"I", 2, "RIN", "<none>"}, {"F", 1, "MRIN", "<none>"}}},
        {"lines after the trailer are not read",
         "0 @I1@ INDI\n0 TRLR\n0 @I2@ INDI\n",
         {{"I", 2, "RIN", "<none>"}}},
    });
}

// The last line, without a newline, is still read, and the surname is stored in upper case.
TEST(Dispatch, FileWithoutTrailerIsReadToItsEnd) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/"), ImportOutcome::Completed);
    EXPECT_EQ(f.Indi(1, "Surname"), "LEE");
}

// Each text is refused with one message titled "Import GEDCOM", and the tables are left unchanged.
TEST(Dispatch, FilesThatAreNoGedcomAreRefusedAndChangeNothing) {
    // No header line at the start and no individual or family: refused, whatever it holds.
    for (const std::string text : {"", "\n\n\n", "garbage\x01\x02 \xFF\xFE\x00",
                                   "\xFF\xD8\xFF\xE0 JFIF picture", "1 NAME Ann\n2 DATE 1900\n"}) {
        ImportFixture f;
        const auto before = DumpTables(f.tree);
        f.prompter.Expect("Import GEDCOM");
        EXPECT_EQ(f.ImportText(text), ImportOutcome::Failed);
        EXPECT_EQ(DumpTables(f.tree), before);
        ASSERT_EQ(f.prompter.messages.size(), 1U);
        // The message names the imported file, whose path ends in in.ged.
        EXPECT_TRUE(f.prompter.messages[0].text.ends_with("in.ged is not a GEDCOM file"));
    }
    // A header alone, or records without a header, is a GEDCOM file.
    for (const std::string text : {"0 HEAD", "\n0 HEAD\n1 CHAR UTF-8\n", "0 @I1@ INDI\n"}) {
        ImportFixture f;
        EXPECT_EQ(f.ImportText(text), ImportOutcome::Completed) << text;
    }
}

} // namespace
