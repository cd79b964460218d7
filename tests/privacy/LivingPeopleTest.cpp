// Who is treated as living: each rule once, the marks and restrictions that override the
// dates, the bounds of the years, and the list in name order.
#include "privacy/LivingPeople.h"

#include "db/Database.h"
#include "privacy/PersonMarks.h"
#include "privacy/PrivacyChoice.h"
#include "support/TreeFixture.h"

#include <gtest/gtest.h>

using namespace rw;
using rw::privacy::LivingPeople;
using rw::privacy::Mark;

namespace {

// The tests fix the current year so that every boundary stays put: with the 100 years the test
// below expects by default, the line falls between births in 1926 (living) and 1925 (deceased).
constexpr int kThisYear = 2026;

// Each test gets the fresh database and the row builders of TreeFixture, together with the usual
// test hooks.
class LivingRules : public ::testing::Test, protected test::TreeFixture {
protected:
    LivingPeople Find(int years = kDefaultLivingYears) {
        return LivingPeople::Find(tree.Db(), {years, kThisYear});
    }
    // Joins the decision and its reason into one string, such as "deceased: born 1900", so a
    // single comparison checks both.
    std::string Reason(const LivingPeople& people, int rin) {
        const privacy::Verdict v = people.Of(rin);
        return std::string(v.living ? "living: " : "deceased: ") + privacy::ReasonText(v);
    }
    // A file's mark as the import keeps it.
    void FileMark(int rin, bool died, const char* resn) {
        // Writes a PersonMarks row directly, the way the import stores a file's mark, without
        // going through SetMark; died is stored as 1 or 0, and a null resn becomes SQL NULL.
        tree.Db().Execute("INSERT INTO PersonMarks (RIN, Died, Resn) VALUES (" +
                          std::to_string(rin) + ", " + (died ? "1" : "0") + ", " +
                          (resn != nullptr ? "'" + std::string(resn) + "'" : "NULL") + ")");
    }
};

// The family rules are checked on people with no dates of their own, so only a relative's year can
// decide them.
TEST_F(LivingRules, EachRuleDecidesWithItsReason) {
    // One person per rule; the family rules need a relative with the year.
    Indi(1, "Old", "A", "M", {{"BirtDate", "ABT 1900"}});
    Indi(2, "Young", "A", "F", {{"BirtDate", "12 MAR 1950"}});
    Indi(3, "Christened", "A", "F", {{"BapmDate", "1890"}});
    // 2026 - 1926 = 100, which is not more than the 100 years, so this person stays living; 1925
    // on the next line gives 101.
    Indi(4, "Boundary", "A", "M", {{"BirtDate", "1926"}}); // exactly 100 years: may be living
    Indi(5, "Beyond", "A", "M", {{"BirtDate", "1925"}});
    Indi(6, "Died", "A", "M", {{"BirtDate", "1990"}, {"DeatDate", "2000"}});
    // A burial place alone, with no date, already counts as a burial.
    Indi(7, "Buried", "A", "M", {{"BuriPlac", "Hill"}});
    Indi(8, "Undated", "A", "U");
    // Family: 10 and 11 have no dates of their own.
    Indi(10, "Father", "B", "M");
    Indi(11, "Mother", "B", "F");
    // 1930 is before 1938, so both parents are decided as deceased, while the child (1930 is after
    // 1926) stays living.
    Indi(12, "Child", "B", "F", {{"BirtDate", "1930"}}); // 1930 < 2026 - 88
    Fam(20, 10, 11, 1);
    Child(20, 12);
    Indi(13, "Husband", "C", "M");
    Indi(14, "Wife", "C", "F");
    // 2026 - 86 = 1940, and 1935 comes before it, so both spouses are decided as deceased.
    Fam(21, 13, 14, 1, {{"MarrDate", "1935"}});          // 1935 < 2026 - 86
    // 2026 - 160 = 1866, so the son, who has no dates, is decided as deceased by this parent.
    Indi(15, "Elder", "D", "M", {{"BirtDate", "1850"}}); // a parent born < 2026 - 160
    Indi(16, "Son", "D", "M");
    Fam(22, 15, 0, 1);
    Child(22, 16);
    // 2026 - 120 = 1906; the partner, who has no dates, is decided as deceased by this spouse.
    Indi(17, "Spouse", "E", "M", {{"BirtDate", "1890"}}); // a spouse born < 2026 - 120
    Indi(18, "Partner", "E", "F");
    Fam(23, 17, 18, 1);
    // A child born in 1988 is not before 1938, so the mother stays living, and her reason still
    // names the child.
    Indi(19, "Recent", "F", "F");
    Indi(25, "Kid", "F", "M", {{"BirtDate", "1988"}});
    Fam(24, 0, 19, 1);
    Child(24, 25);

    const LivingPeople people = Find();
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "deceased: born 1900"},
        {2, "living: no death or burial; born 1950"},
        {3, "deceased: christened 1890"},
        {4, "living: no death or burial; born 1926"},
        {5, "deceased: born 1925"},
        {6, "deceased: a death or burial is given"},
        {7, "deceased: a death or burial is given"},
        {8, "living: no death or burial; no dates"},
        {10, "deceased: a child born 1930"},
        {11, "deceased: a child born 1930"},
        {12, "living: no death or burial; born 1930"}, // old enough to be a parent, not to be dead
        {13, "deceased: married 1935"},
        {14, "deceased: married 1935"},
        {16, "deceased: a parent born 1850"},
        {18, "deceased: a spouse born 1890"},
        {19, "living: no death or burial; a child born 1988"},
        {25, "living: no death or burial; born 1988"},
    };
    // The streamed RIN names the failing person, since every case shares one assertion.
    for (const auto& [rin, reason] : expected) {
        EXPECT_EQ(Reason(people, rin), reason) << "RIN " << rin;
    }
    // The six living people are 2, 4, 8, 12, 19 and 25; RINs 15 and 17 are not listed above but
    // are deceased by their births in 1850 and 1890.
    EXPECT_EQ(people.LivingCount(), 6);
    // A RIN missing from the tree counts as not living rather than failing.
    EXPECT_FALSE(people.IsLiving(999)) << "a RIN the tree does not hold";
    // Fewer years: the boundary moves with them.
    EXPECT_EQ(Reason(Find(70), 2), "deceased: born 1950") << "1950 < 2026 - 70";
}

TEST_F(LivingRules, MarksAndRestrictionsOverrideTheDates) {
    Indi(1, "Dated", "A", "M", {{"BirtDate", "1800"}});
    Indi(2, "Confidential", "A", "F", {{"BirtDate", "1800"}});
    Indi(3, "Privacy", "A", "F", {{"BirtDate", "1800"}, {"DeatDate", "1870"}});
    Indi(4, "DeathWithoutDate", "A", "M", {{"BirtDate", "2001"}});
    Indi(5, "Young", "A", "F", {{"BirtDate", "2001"}});
    // File marks: 2 and 3 carry RESN values, and 3 even has a death date; 4 is marked as died with
    // no date, despite a birth in 2001.
    FileMark(2, false, "confidential");
    FileMark(3, false, "privacy");
    FileMark(4, true, nullptr);
    // SetMark returns true when the individual exists; the case for 77 shows it returns false
    // otherwise.
    ASSERT_TRUE(privacy::SetMark(tree.Db(), 1, Mark::Private));
    ASSERT_TRUE(privacy::SetMark(tree.Db(), 5, Mark::Deceased));
    EXPECT_FALSE(privacy::SetMark(tree.Db(), 77, Mark::Private)) << "no individual 77";

    LivingPeople people = Find();
    EXPECT_EQ(Reason(people, 1), "living: marked private");
    EXPECT_EQ(Reason(people, 2), "living: RESN confidential");
    // A RESN restriction outweighs a given death date.
    EXPECT_EQ(Reason(people, 3), "living: RESN privacy");
    EXPECT_EQ(Reason(people, 4), "deceased: a death or burial is given");
    // A Deceased mark outweighs a birth only 25 years back.
    EXPECT_EQ(Reason(people, 5), "deceased: marked deceased");
    EXPECT_EQ(privacy::MarkOf(tree.Db(), 1), Mark::Private);

    // Clearing a mark brings the dates back; the row of a mark alone goes with it, the
    // file's own marks stay.
    ASSERT_TRUE(privacy::SetMark(tree.Db(), 1, Mark::None));
    // This marks a person who already has a row from the file and then clears the mark, to show
    // the file's RESN survives.
    ASSERT_TRUE(privacy::SetMark(tree.Db(), 2, Mark::Deceased));
    ASSERT_TRUE(privacy::SetMark(tree.Db(), 2, Mark::None));
    // Verdicts come from Find, so a new Find is needed to see the changed marks.
    people = Find();
    EXPECT_EQ(Reason(people, 1), "deceased: born 1800");
    EXPECT_EQ(Reason(people, 2), "living: RESN confidential");
    db::Statement rows(tree.Db().Handle(), "SELECT COUNT(*) FROM PersonMarks");
    ASSERT_TRUE(rows.Step());
    // Only person 1's row went away, because it held nothing but the mark; person 2's row keeps
    // its file RESN.
    EXPECT_EQ(rows.ColumnInt(0), 4) << "2, 3, 4 from the file and 5 marked deceased";
}

TEST_F(LivingRules, TheListIsInNameOrderAndTheChoiceIsKept) {
    Indi(1, "Zoe", "BAKER", "F", {{"BirtDate", "1990"}});
    Indi(2, "Amy", "BAKER", "F", {{"BirtDate", "1800"}});
    Indi(3, "Al", "ADAMS", "M");
    // Only the living are listed (Amy, born 1800, is left out), and ADAMS comes before BAKER even
    // though Al's RIN is higher.
    const std::vector<privacy::LivingEntry> list = ListLiving(tree.Db(), Find());
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].rin, 3);
    // The reason in the list has no "living: " prefix.
    EXPECT_EQ(list[0].reason, "no death or burial; no dates");
    EXPECT_EQ(list[1].rin, 1);
    EXPECT_EQ(list[1].name, "Zoe BAKER");
    // The count chooses between "people" and "person".
    EXPECT_EQ(privacy::LivingWarning(2),
              "2 people in this tree may be living. Their details will be published.");
    EXPECT_EQ(privacy::LivingWarning(1),
              "1 person in this tree may be living. Their details will be published.");

    // Before any choice has been written, the mode reads back as ShowAll.
    EXPECT_EQ(privacy::ReadPrivacyChoice(tree.Db()).mode, LivingMode::ShowAll);
    privacy::WritePrivacyChoice(tree.Db(), {LivingMode::LeaveOut, 90});
    const privacy::PrivacyChoice kept = privacy::ReadPrivacyChoice(tree.Db());
    EXPECT_EQ(kept.mode, LivingMode::LeaveOut);
    EXPECT_EQ(kept.years, 90);
    // Each of these texts is rejected, including one with a trailing space and an empty one.
    for (const char* bad : {"19", "201", "ninety", "90 ", ""}) {
        EXPECT_EQ(privacy::LivingYearsFromText(bad), std::nullopt) << bad;
    }
}

} // namespace
