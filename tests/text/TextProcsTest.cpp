// The shared text procedures: short paths, fixed-width numbers, display names.
#include "text/TextProcs.h"

#include "db/Individuals.h"
#include "db/TreeDatabase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace rw;

namespace {

TEST(ShortenPath, Cases) {
    // At exactly 50 characters the path comes back unchanged; one more character and it is
    // shortened to the first three characters, "...", and the last two components.
    const std::string fifty = "/home/ann/Family History/Genealogy/Smiths/tree.rwd"; // 50
    ASSERT_EQ(fifty.size(), 50U);
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {fifty, fifty},
        {fifty + "b", "/ho.../Smiths/tree.rwdb"},
        {"/Family History/Genealogy Data/Smith Line/Databases/smith.rwdb",
         "/Fa.../Databases/smith.rwdb"},
        // two separators, the first at the root: four characters longer than the input
        {"/Data/" + std::string(50, 'n'), "/Da.../Data/" + std::string(50, 'n')},
        {"Data/" + std::string(50, 'n'), "Dat..."}, // one separator, not at the root
        {"/" + std::string(55, 'n'), "/nn..."},     // a single separator
        {std::string(55, 'n'), "nnn..."},
        {"/höme/" + std::string(45, 'a') + "/é", "/hö.../" + std::string(45, 'a') + "/é"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenPath(c.in), c.out) << c.in;
    }
}

TEST(FixedWidth, ZeroPadPadLeftRepeatText) {
    EXPECT_EQ(ZeroPad(7, 4), "0007");
    EXPECT_EQ(ZeroPad(123, 4), "0123");
    // A number too long for the width keeps its last digits, while PadLeft below never cuts.
    EXPECT_EQ(ZeroPad(12345, 4), "2345");
    EXPECT_EQ(ZeroPad(0, 4), "0000");
    // A text argument is trimmed before padding, and an empty one becomes all zeros.
    EXPECT_EQ(ZeroPad("", 4), "0000");
    EXPECT_EQ(ZeroPad(" 42 ", 3), "042");
    // The pad unit is repeated whole, so a multi-character unit like "&nbsp;" counts as one
    // column.
    EXPECT_EQ(PadLeft(5, 3, "&nbsp;"), "&nbsp;&nbsp;5");
    EXPECT_EQ(PadLeft(12, 3, " "), " 12");
    EXPECT_EQ(PadLeft(12345, 3, " "), "12345"); // never cut
    EXPECT_EQ(RepeatText("ab", 3), "ababab");
    EXPECT_EQ(RepeatText("ab", 0), "");
    // A count of zero or below gives an empty string.
    EXPECT_EQ(RepeatText("ab", -2), "");
}

TEST(StartsWithLetter, Cases) {
    for (const char* yes : {"a", "Z", "b1", "prefix"}) {
        EXPECT_TRUE(StartsWithLetter(yes)) << yes;
    }
    // Only ASCII letters count, so "é" at the start is rejected.
    for (const char* no : {"", "1a", "_x", " a", "énfant", "["}) {
        EXPECT_FALSE(StartsWithLetter(no)) << no;
    }
}

TEST(FormatName, TrimsAndAddsTheTitleOnlyWhenPresent) {
    test::TempDir dir;
    test::MakeDatabase(dir.File("n.rwdb"));
    db::TreeDatabase tree;
    tree.OpenTables(dir.File("n.rwdb"));
    db::RecordSet& t = *tree.IndiTbl;
    const struct {
        const char* given;
        const char* surname;
        // Title is a Value so that the last case can store a null title as well as text.
        rw::db::Value title;
        const char* name;
    } cases[] = {
        {"John ", "SMITH", "", "John SMITH"},
        {"John", " SMITH ", "Jr.", "John SMITH, Jr."},
        {"", "SMITH", "  ", " SMITH"},
        {"Ann", "LEE", rw::db::Value(), "Ann LEE"},
    };
    for (const auto& c : cases) {
        t.AddNew();
        t.SetField("GivenNames", c.given);
        t.SetField("Surname", c.surname);
        t.SetField("Titl", c.title);
        t.Update();
        // Positions the record set on the row just added, so IndiName reads that row.
        t.MoveToLastModified();
        // Names are trimmed, and ", title" is added only for a title that is not blank or null; an
        // empty given name still leaves the joining space, as in " SMITH".
        EXPECT_EQ(db::IndiName(t), c.name);
    }
}

} // namespace
