// Individual records: the row AddIndi makes and the fields NAME, SEX, TITL, REFN and OCCU fill.
#include "db/Sqlite.h"
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

namespace {

// A bare INDI record with a trailer stores an empty string in every text field, U as the sex, and
// no SeqNo value, which the fixture shows as "<null>".
TEST(Individuals, NewRowHasEmptyTextsAndUnknownSex) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n0 TRLR\n"), ImportOutcome::Completed);
    // These are the name, title, occupation and reference fields, plus the date and place of
    // birth, adoption, baptism, death and burial, and the age at death.
    for (const char* field : {"GivenNames", "Surname", "Titl", "Occu", "Refn", "BirtDate",
                              "BirtPlac", "AdopDate", "AdopPlac", "BapmDate", "BapmPlac",
                              "DeatDate", "DeatPlac", "DeatAge", "BuriDate", "BuriPlac"}) {
        EXPECT_EQ(f.Indi(1, field), "") << field;
    }
    EXPECT_EQ(f.Indi(1, "Sex"), "U");
    EXPECT_EQ(f.Indi(1, "SeqNo"), "<null>");
}

// SEX is cut to its first letter ("FEMALE" gives F), and a SEX line with no value leaves the field
// empty. TITL loses its leading blanks. REFN is cut to 15 characters, counted as characters and
// not bytes, as the accented case shows. A NAME fills three fields: the given names keep the blank
// before the slash, the surname is upper-cased, and the text after the surname is the title, with
// or without a comma.
TEST(Individuals, FieldValuesTakenFromTheLine) {
    const struct {
        const char* line;
        const char* field;
        const char* value;
    } cases[] = {
        {"1 SEX M", "Sex", "M"},
        {"1 SEX", "Sex", ""},
        {"1 SEX FEMALE", "Sex", "F"},
        {"1 TITL Duke of Somewhere Else", "Titl", "Duke of Somewhere Else"}, // kept whole
        {"1 TITL  Sir", "Titl", "Sir"},
        {"1 REFN 1234567890123456789", "Refn", "123456789012345"},
        {"1 REFN Ünïcödé-çhàrs-long", "Refn", "Ünïcödé-çhàrs-l"},
        {"1 OCCU Master of the Royal Household Guard and Keeper of the Seals", "Occu",
         "Master of the Royal Household Guard and Keeper of the Seals"},
        {"1 NAME John Henry /van Dyke/, Jr.", "GivenNames", "John Henry "},
        {"1 NAME John Henry /van Dyke/, Jr.", "Surname", "VAN DYKE"},
        {"1 NAME John Henry /van Dyke/, Jr.", "Titl", "Jr."},
        {"1 NAME Vincent /Ferreira/ Jr", "Titl", "Jr"},
        {"1 NAME John /Smith", "Surname", "SMITH"},
        {"1 NAME /Smith/ John", "GivenNames", ""},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh fixture, so no line of an earlier case reaches the individual of
        // the next.
        ImportFixture f;
        ASSERT_EQ(f.ImportText("0 @I1@ INDI\n" + std::string(c.line) + "\n"),
                  ImportOutcome::Completed);
        EXPECT_EQ(f.Indi(1, c.field), c.value) << c.line;
    }
}

// I1 shows that a TITL line ahead of the NAME still wins over a title inside a later NAME. I2
// shows that a TITL after a NAME ending ", Sir" replaces it. I3 shows that a second NAME changes
// neither the surname nor the title "III".
TEST(Individuals, FirstNameWinsAndATitleLineIsTheTitle) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 TITL Dr.\n1 NAME Ann /Lee/\n1 NAME Bo /Berg/, Rev.\n"
                           "1 SEX M\n1 SEX F\n"
                           "0 @I2@ INDI\n1 NAME Cy /Ek/, Sir\n1 TITL Prof.\n"
                           "0 @I3@ INDI\n1 NAME Di /Fo/ III\n1 NAME Di /Married/\n"),
              ImportOutcome::Completed);
    // The first NAME is the person's name; a second (a married name, an alias) changes
    // nothing, and a TITL line is the title wherever it stands.
    EXPECT_EQ(f.Indi(1, "GivenNames"), "Ann ");
    EXPECT_EQ(f.Indi(1, "Surname"), "LEE");
    EXPECT_EQ(f.Indi(1, "Titl"), "Dr.");
    EXPECT_EQ(f.Indi(1, "Sex"), "F"); // the last SEX line still wins
    EXPECT_EQ(f.Indi(2, "Titl"), "Prof.");
    EXPECT_EQ(f.Indi(3, "Surname"), "FO");
    EXPECT_EQ(f.Indi(3, "Titl"), "III");
}

// The shared-data file holds an occupation longer than the usual field size, and it is kept whole.
TEST(Individuals, TitlesAndOccupationsAreKeptWhole) {
    ImportFixture f;
    ASSERT_EQ(f.ImportFile(std::string(RW_TEST_DATA_DIR) + "/LongOccupation.ged"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Indi(1, "Occu"), "Keeper of the King's Privy Seal, Warden of the Cinque Ports "
                                 "and Lord of the Manor of Castle Hill");
    // Past what a field holds, a damaged line is cut and reported, not a failed import.
    ImportFixture g;
    ASSERT_EQ(g.ImportText("0 @I1@ INDI\n1 TITL " + std::string(5000, 't') + "\n1 OCCU " +
                           std::string(5000, 'o') + "\n0 TRLR\n"),
              ImportOutcome::Completed);
    // 5000 characters are cut to the first 4096.
    EXPECT_EQ(g.Indi(1, "Titl"), std::string(4096, 't'));
    EXPECT_EQ(g.Indi(1, "Occu"), std::string(4096, 'o'));
    // Both cuts share one warning entry, with a count of 2 and one example per cut field. The
    // occupation's example comes second.
    ASSERT_EQ(g.lastReport.Warnings().size(), 1U);
    EXPECT_EQ(g.lastReport.Warnings()[0].count, 2);
    EXPECT_EQ(g.lastReport.Warnings()[0].examples[1], "the occupation of individual 1");
}

// A FAM record does not start an individual. Its REFN, OCCU and BIRT DATE lines are written to I2,
// the individual read last, so FAMREF overwrites I2's REFN B. I1 keeps its own value.
TEST(Individuals, LinesInAFamilyRecordChangeTheIndividualReadLast) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 REFN A\n0 @I2@ INDI\n1 REFN B\n"
                           "0 @F1@ FAM\n1 REFN FAMREF\n1 OCCU Weaver\n1 BIRT\n2 DATE 1800\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Indi(1, "Refn"), "A");
    EXPECT_EQ(f.Indi(2, "Refn"), "FAMREF");
    EXPECT_EQ(f.Indi(2, "Occu"), "Weaver");
    EXPECT_EQ(f.Indi(2, "BirtDate"), "1800");
}

// The second import runs in the same fixture. The NAME, BIRT and NOTE lines before its first INDI
// have no owner. They reach neither individual 1 of the first import nor individual 2, which this
// file's INDI creates.
TEST(Individuals, LinesBeforeTheFirstIndividualChangeNoEarlierRecord) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 NAME Ann /Lee/\n"), ImportOutcome::Completed);
    // The second file starts with individual lines outside any record.
    ASSERT_EQ(f.ImportText("1 NAME Zed /Zulu/\n1 BIRT\n2 DATE 1900\n1 NOTE stray\n"
                           "0 @I1@ INDI\n",
                           "2.ged"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Indi(1, "GivenNames"), "Ann ");
    EXPECT_EQ(f.Indi(1, "BirtDate"), "");
    EXPECT_EQ(f.Notes(1), "<none>");
    EXPECT_EQ(f.Indi(2, "GivenNames"), ""); // the individual of the second file
    EXPECT_EQ(f.Count("IndiTbl"), 2);
}

// Died marks a death or burial given without date or place fields. I3's death has a date, so I3
// gets no row. A confidential or privacy RESN is stored lower-cased, and I5 carries both marks.
// The locked restriction makes no row and is counted as not kept.
TEST(Individuals, ADeathWithoutFieldsAndAPrivacyRestrictionAreKeptAsMarks) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 DEAT Y\n"            // died, no date or place
                           "0 @I2@ INDI\n1 BURI\n"              // a bare burial
                           "0 @I3@ INDI\n1 DEAT\n2 DATE 1900\n" // the fields show it
                           "0 @I4@ INDI\n1 RESN Confidential\n"
                           "0 @I5@ INDI\n1 RESN privacy\n1 DEAT Y\n"
                           "0 @I6@ INDI\n1 RESN locked\n" // editing only: not kept
                           "0 TRLR\n"),
              ImportOutcome::Completed);
    rw::db::Statement marks(f.tree.Db().Handle(),
                            "SELECT RIN, Died, COALESCE(Resn, '-') FROM PersonMarks ORDER BY RIN");
    std::vector<std::string> rows;
    while (marks.Step()) {
        rows.push_back(std::to_string(marks.ColumnInt(0)) + " " +
                       std::to_string(marks.ColumnInt(1)) + " " + marks.Column(2).AsText());
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{"1 1 -", "2 1 -", "4 0 confidential", "5 1 privacy"}));
    // Only I6's RESN line is left over, so the "Not kept" summary names just that one line, as the
    // report's last line.
    EXPECT_EQ(f.lastReport.Lines().back(), "Not kept: 1 RESN lines.");
}

} // namespace
