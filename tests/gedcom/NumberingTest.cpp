// Record numbers: every import appends after the highest stored numbers, with its own child
// links and notes, and leaves the cross-reference tables empty.
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;
using Links = std::vector<std::pair<int, int>>;

namespace {

const std::string kThreePeople = std::string(RW_TEST_DATA_DIR) + "/ThreePeopleTwoFamilies.ged";

TEST(Numbering, SecondImportContinuesAfterTheFirst) {
    ImportFixture f;
    ASSERT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Completed);
    EXPECT_EQ(f.lastState.RIN, 3);
    EXPECT_EQ(f.lastState.MRIN, 2);
    EXPECT_TRUE(f.lastState.EmptyFiles);
    // The start numbers do not depend on where the shared record sets stand.
    f.tree.IndiTbl->SetIndex("Name");
    f.tree.FamTbl->SetIndex("HRIN");
    ASSERT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Completed);
    EXPECT_FALSE(f.lastState.EmptyFiles);
    EXPECT_TRUE(f.prompter.messages.empty());

    for (int offset : {0, 3}) {
        EXPECT_EQ(f.Indi(1 + offset, "Surname"), "MÜLLER");
        EXPECT_EQ(f.Indi(2 + offset, "GivenNames"), "Anna ");
        EXPECT_EQ(f.Indi(3 + offset, "Titl"), "Jr.");
        EXPECT_EQ(f.Notes(1 + offset), "Miller at the lower mill ");
        EXPECT_EQ(f.Notes(3 + offset), "Child of two families ");
    }
    const int m = 2; // families of the second import start after MRIN 2
    EXPECT_EQ(f.Fam(1 + m, "Husb"), "4");
    EXPECT_EQ(f.Fam(1 + m, "Wife"), "5");
    EXPECT_EQ(f.Fam(1 + m, "MarrDate"), "1845");
    EXPECT_EQ(f.Fam(1 + m, "MarrNo"), "1");
    EXPECT_EQ(f.Fam(2 + m, "MarrNo"), "2");
    EXPECT_EQ(f.Fam(2 + m, "Div"), "Y");
    EXPECT_EQ(f.Children(), (Links{{1, 3}, {2, 3}, {3, 6}, {4, 6}}));
    EXPECT_EQ(f.Count("IndiTbl"), 6);
    EXPECT_EQ(f.Count("FamTbl"), 4);
    EXPECT_EQ(f.Count("NotesTbl"), 4);
    EXPECT_EQ(f.Count("IndiXRef"), 0);
    EXPECT_EQ(f.Count("FamXRef"), 0);
}

TEST(Numbering, RowsLeftInTheCrossReferenceTablesAreNeverFound) {
    ImportFixture f;
    // As an import that ended abnormally would have left them.
    for (auto [table, a, b] : {std::tuple{"IndiXRef", "Indi", "RIN"}, {"FamXRef", "Fam", "MRIN"}}) {
        f.tree.Db().Execute(std::string("INSERT INTO ") + table + " (" + a + ", " + b +
                            ") VALUES (1, 999)");
    }
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n0 TRLR\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Fam(1, "Husb"), "1");
    EXPECT_EQ(f.Count("FamTbl"), 1);
    EXPECT_EQ(f.Count("IndiXRef"), 0);
    EXPECT_EQ(f.Count("FamXRef"), 0);
}

} // namespace

namespace {

TEST(Numbering, CrossReferenceNumbersSharingAMemorySlotAreKeptApart) {
    // Numbers 2^21 apart (individuals) and 2^20 apart (families) compete for one slot of the
    // import's memory; the later ones go to the cross-reference tables.
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 FAMS @F3@\n0 @I2097153@ INDI\n1 FAMS @F1048579@\n"
                           "0 @P2097153@ INDI\n0 @I4194305@ INDI\n"
                           "0 @F1048579@ FAM\n1 HUSB @I2097153@\n1 WIFE @I1@\n1 CHIL @I4194305@\n"
                           "0 @F3@ FAM\n1 HUSB @P2097153@\n1 WIFE @I4194305@\n"
                           "0 @F2097155@ FAM\n1 HUSB @I9@\n0 TRLR\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Count("FamTbl"), 3);
    EXPECT_EQ(f.Fam(2, "Husb"), "2"); // F1048579
    EXPECT_EQ(f.Fam(2, "Wife"), "1");
    EXPECT_EQ(f.Fam(1, "Husb"), "2"); // F3: P2097153 shares its number with I2097153
    EXPECT_EQ(f.Fam(1, "Wife"), "4");
    EXPECT_EQ(f.Fam(3, "Husb"), "0"); // F2097155 is a family of its own; I9 is unknown
    EXPECT_EQ(f.Fam(1, "MarrNo"), "1");
    EXPECT_EQ(f.Children(), (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(f.Count("IndiXRef") + f.Count("FamXRef"), 0);
}

} // namespace
