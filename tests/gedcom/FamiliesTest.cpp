// Family records and child links: when a family row is made, its marriage number, spouses,
// divorce flag and children.
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;
using Links = std::vector<std::pair<int, int>>;

namespace {

TEST(Families, MarriageNumbersFollowTheFamsLinesOfTheFirstIndividualNamingThem) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 FAMS @F1@\n1 FAMS @F2@\n"
                           "0 @I2@ INDI\n1 FAMS @F2@\n1 FAMS @F3@\n1 FAMS @F4@\n"
                           "0 @F9@ FAM\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Fam(1, "MarrNo"), "1"); // F1
    EXPECT_EQ(f.Fam(2, "MarrNo"), "2"); // F2, unchanged by I2 naming it first
    EXPECT_EQ(f.Fam(3, "MarrNo"), "2"); // F3, second FAMS line of I2
    EXPECT_EQ(f.Fam(4, "MarrNo"), "3");
    // F9 is first met at its own record: the FAMS count of the individual read last.
    EXPECT_EQ(f.Fam(5, "MarrNo"), "3");
    // A family named only by FAMS lines still has its row.
    EXPECT_EQ(f.Fam(1, "Husb"), "0");
    EXPECT_EQ(f.Fam(1, "Wife"), "0");
    EXPECT_EQ(f.Fam(1, "Div"), "N");
    EXPECT_EQ(f.Fam(1, "MarrDate"), "");
    EXPECT_EQ(f.Count("FamTbl"), 5);
}

TEST(Families, SpousesDivorceAndChildren) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 HUSB @I1@\n0 @I2@ INDI\n0 @I3@ INDI\n0 @I4@ INDI\n"
                           "0 @I5@ INDI\n"
                           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I5@\n1 CHIL @I3@\n"
                           "1 CHIL @I4@\n1 DIV Y\n"
                           "0 @F2@ FAM\n1 HUSB @I9@\n1 WIFE @I4@\n1 DIV\n"
                           "0 @F3@ FAM\n1 WIFE @I2@\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Fam(1, "Husb"), "1");
    EXPECT_EQ(f.Fam(1, "Wife"), "2");
    EXPECT_EQ(f.Fam(1, "Div"), "Y");
    EXPECT_EQ(f.Fam(2, "Husb"), "0"); // the file has no @I9@
    EXPECT_EQ(f.Fam(2, "Div"), "");
    EXPECT_EQ(f.Fam(3, "Div"), "N");
    EXPECT_EQ(f.Children(), (Links{{1, 5}, {1, 3}, {1, 4}}));
}

TEST(Families, ChildNamedBeforeItsRecordIsLinked) {
    ImportFixture f;
    const std::string path = std::string(RW_TEST_DATA_DIR) + "/ChildNamedBeforeItsRecord.ged";
    ASSERT_EQ(f.ImportFile(path), ImportOutcome::Completed);
    // @I3@ comes after the family that names it and is linked once every record is read; CHIL
    // before any family links nobody.
    EXPECT_EQ(f.Children(), (Links{{1, 2}, {1, 3}}));
    EXPECT_EQ(f.Count("IndiTbl"), 3);
}

TEST(Families, LinksInAnyOrder) {
    // Families first, the way some programs write them; FAMC without the family's CHIL line,
    // a link given both ways and a CHIL line repeated; GEDCOM's null pointer.
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I3@\n"
                           "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @VOID@\n"
                           "0 @I1@ INDI\n1 FAMS @F2@\n1 FAMS @F1@\n"
                           "0 @I2@ INDI\n1 FAMS @F1@\n"
                           "0 @I3@ INDI\n1 FAMC @F1@\n"
                           "0 @I4@ INDI\n1 FAMC @F1@\n1 FAMS @VOID@\n1 FAMC @F7@\n0 TRLR\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Fam(1, "Husb"), "1");
    EXPECT_EQ(f.Fam(1, "Wife"), "2");
    EXPECT_EQ(f.Fam(2, "Husb"), "1");
    EXPECT_EQ(f.Fam(2, "Wife"), "0");
    EXPECT_EQ(f.Count("FamTbl"), 2); // @VOID@ makes no family, nor does a FAMC to a missing one
    EXPECT_EQ(f.Children(), (Links{{1, 3}, {1, 4}}));
    // The repeated CHIL line is reported; the link given by CHIL and FAMC both is no fault.
    ASSERT_FALSE(f.lastReport.Warnings().empty());
    EXPECT_EQ(f.lastReport.Warnings()[0].kind, "child links given twice, stored once");
    EXPECT_EQ(f.lastReport.Warnings()[0].count, 1);
    EXPECT_EQ(f.lastReport.Warnings()[0].examples[0], "individual 3 in family 1");
    // The order of I1's FAMS lines, although the families came first.
    EXPECT_EQ(f.Fam(2, "MarrNo"), "1");
    EXPECT_EQ(f.Fam(1, "MarrNo"), "2");
}

TEST(Families, CrossReferencesOfEqualNumberAndWithoutNumber) {
    ImportFixture f;
    const std::string path = std::string(RW_TEST_DATA_DIR) + "/CrossReferencesWithoutDigits.ged";
    ASSERT_EQ(f.ImportFile(path), ImportOutcome::Completed);
    // The FAMS lines of @FATHER@ make @PARENTS@ family 1 and @ADOPTIVE_PARENTS@ family 2;
    // @F1@ is first met at its own record and becomes family 3.
    EXPECT_EQ(f.Count("FamTbl"), 3);
    // @I7@ and @P7@ share number 7: HUSB @P7@ links the one entered first.
    EXPECT_EQ(f.Fam(3, "Husb"), "1");
    // @FATHER@ and @MOTHER@ have no digits, yet stay two people; the two digitless families
    // stay two families, each found again at its own record.
    EXPECT_EQ(f.Fam(1, "Husb"), "3");
    EXPECT_EQ(f.Fam(1, "Wife"), "4");
    EXPECT_EQ(f.Fam(2, "Husb"), "4");
    EXPECT_EQ(f.Fam(2, "Wife"), "3");
    EXPECT_EQ(f.Fam(1, "MarrNo"), "1");
    EXPECT_EQ(f.Fam(2, "MarrNo"), "2");
    EXPECT_EQ(f.Children(), (Links{{1, 5}, {2, 5}}));
}

} // namespace
