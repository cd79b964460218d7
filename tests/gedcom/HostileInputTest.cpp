// Input no GEDCOM program would write: every such file ends with a clear outcome and a
// consistent database, never a crash or a half-changed tree.
#include "gedcom/ImportFixture.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>
#include <random>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

namespace {

// Same seed, same bytes on every run, since std::mt19937 is fully specified; only the low eight
// bits of each draw are kept, so all 256 byte values can occur.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) {
        c = static_cast<char>(rng() & 0xFF);
    }
    return s;
}

// The literal holds NUL bytes inside it, so its length is taken from sizeof minus the terminator;
// a strlen-style length would stop after "NAME A".
constexpr char kWithNuls[] = "0 @I1@ INDI\n1 NAME A\0nn /L\0ee/\n\0\0\0\n";

TEST(HostileInput, ClearOutcomeAndConsistentTables) {
    // 10 << 20 is 10,485,760 bytes of 'x', used as the body of a single line.
    const std::string tenMegabytes(10 << 20, 'x');
    std::string deep = "0 @I1@ INDI\n1 NAME Deep /Nest/\n";
    // Each _SUB line is one level deeper than the one before, from 2 up to 4999, so the record
    // nests thousands of levels below its level 0 line.
    for (int level = 2; level < 5000; ++level) {
        deep += std::to_string(level) + " _SUB level\n";
    }
    const struct {
        const char* what;
        std::string text;
        ImportOutcome outcome;
        std::int64_t individuals;
        const char* message; // start of the one message shown, or empty for none
        // Only the random-bytes case overrides this title; an empty message means no prompt is
        // expected.
        const char* title = "Rootweave";
    } cases[] = {
        {"a 10 MB note line is kept as far as a line is read",
         "0 @I1@ INDI\n1 NOTE " + tenMegabytes + "\n", ImportOutcome::Completed, 1, ""},
        {"a 10 MB name line fails the import", "0 @I1@ INDI\n1 NAME " + tenMegabytes + "\n",
         ImportOutcome::Failed, 0, "Error in UpdateName \r\n"},
        {"a 10 MB line without line end", "0 @I1@ INDI\n1 TITL " + tenMegabytes,
         ImportOutcome::Completed, 1, ""},
        {"lines of only spaces", "0 @I1@ INDI\n      \n   \n\n", ImportOutcome::Completed, 1, ""},
        {"level digits without tags", "0\n1\n2\n0 @I1@ INDI\n1\n2\n", ImportOutcome::Completed, 1,
         ""},
        {"thousands of nested levels", deep, ImportOutcome::Completed, 1, ""},
        {"invalid UTF-8 in a file declared UTF-8",
         "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME \xC3 \xFF\xFE /\xED\xA0\x80/\n",
         ImportOutcome::Completed, 1, ""},
        {"NUL bytes", std::string(kWithNuls, sizeof kWithNuls - 1), ImportOutcome::Completed, 1,
         ""},
        {"binary bytes are no GEDCOM file", RandomBytes(1 << 20, 7), ImportOutcome::Failed, 0, "/",
         "Import GEDCOM"},
        {"binary bytes after a header", "0 HEAD\n1 CHAR ANSEL\n" + RandomBytes(1 << 20, 8),
         ImportOutcome::Completed, -1, ""},
    };
    // A fresh fixture per case keeps rows or prompts of one import out of the next.
    for (const auto& c : cases) {
        ImportFixture f;
        // Snapshot of every row before importing; when the outcome is not Completed the tables
        // must match it exactly, so a failed import leaves no half-written tree.
        const auto before = DumpTables(f.tree);
        // The prompter is told to expect the title before the import runs, since the message is
        // shown during ReadGed.
        if (*c.message != '\0') {
            f.prompter.Expect(c.title);
        }
        EXPECT_EQ(f.ImportText(c.text), c.outcome) << c.what;
        if (c.outcome != ImportOutcome::Completed) {
            EXPECT_EQ(DumpTables(f.tree), before) << c.what;
        } else if (c.individuals >= 0) {
            EXPECT_EQ(f.Count("IndiTbl"), c.individuals) << c.what;
        }
        if (*c.message != '\0') {
            ASSERT_EQ(f.prompter.messages.size(), 1U) << c.what;
            EXPECT_EQ(f.prompter.messages[0].text.rfind(c.message, 0), 0U) << c.what;
        } else if (c.individuals >= 0) {
            EXPECT_TRUE(f.prompter.messages.empty()) << c.what;
        }
        // Whatever the outcome, no transaction may be left open.
        EXPECT_FALSE(f.tree.Db().InTransaction()) << c.what;
        // The cross-reference tables must be empty after every import, completed or not.
        EXPECT_EQ(f.Count("IndiXRef") + f.Count("FamXRef"), 0) << c.what;
        // Every stored value must be valid UTF-8, even when the input was NULs, stray bytes or
        // binary noise.
        for (const std::string& row : DumpTables(f.tree)) {
            EXPECT_TRUE(rw::text::IsValidUtf8(row)) << c.what;
        }
    }
}

TEST(HostileInput, DeclaredUtf8WithStrayBytesKeepsEveryCharacter) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME J\xF6rg /M\xFCller/\n"
                           "1 BIRT\n2 PLAC Z\xC3\xBCrich\n"),
              ImportOutcome::Completed);
    // The stray \xF6 and \xFC come out as ö and ü while the valid ü of Zürich stays as it is; the
    // trailing space and upper-case surname are how the import stores names.
    EXPECT_EQ(f.Indi(1, "GivenNames"), "Jörg ");
    EXPECT_EQ(f.Indi(1, "Surname"), "MÜLLER");
    EXPECT_EQ(f.Indi(1, "BirtPlac"), "Zürich");
}

} // namespace
