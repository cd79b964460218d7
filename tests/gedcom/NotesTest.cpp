// Notes: NOTE lines start paragraphs and CONT lines add to the notes of the individual read
// last, joined with spaces, up to the longest notes text.
#include "gedcom/GedcomImport.h"
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;
using rw::gedcom::kMaxNotesChars;

namespace {

TEST(Notes, PiecesJoinedWithSpacesParagraphsWithLineBreaks) {
    const struct {
        const char* what;
        std::string lines;
        std::string notes1;
    } cases[] = {
        {"paragraphs", "1 NOTE Born in\n2 CONT the old mill\n1 NOTE Emigrated 1880\n",
         "Born in the old mill \r\n\r\nEmigrated 1880 "},
        {"an empty NOTE still makes the row", "1 NOTE\n", " "},
        {"a pointer to a NOTE record keeps its text", "1 NOTE @N12@\n", "@N12@ "},
        {"CONT without notes is dropped", "1 TITL Lord of\n2 CONT the manor\n", "<none>"},
        {"CONT after another line joins existing notes",
         "1 NOTE First\n1 TITL Lord of\n2 CONT the manor\n", "First the manor "},
        {"CONC is not read", "1 NOTE One\n2 CONC two\n", "One "},
        {"a piece is trimmed", "1 NOTE    padded   \n2 CONT   more\n", "padded more "},
    };
    for (const auto& c : cases) {
        ImportFixture f;
        ASSERT_EQ(f.ImportText("0 @I1@ INDI\n" + c.lines), ImportOutcome::Completed) << c.what;
        EXPECT_EQ(f.Notes(1), c.notes1) << c.what;
    }
}

TEST(Notes, OwnerIsTheIndividualReadLast) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 HEAD\n1 NOTE header note\n0 @I1@ INDI\n1 NOTE mine\n"
                           "0 @I2@ INDI\n0 @F1@ FAM\n1 NOTE family note\n2 CONT goes on\n"
                           "0 @N1@ NOTE record note\n1 CONT skipped\n0 TRLR\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Notes(1), "mine ");
    EXPECT_EQ(f.Notes(2), "family note goes on ");
    EXPECT_EQ(f.Count("NotesTbl"), 2);
}

TEST(Notes, NotesBeforeAnyIndividualOfTheFileAreDropped) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 NOTE first import\n"), ImportOutcome::Completed);
    // A family record ahead of every individual: its notes have no owner in this import and
    // must not reach the individual of the earlier one.
    ASSERT_EQ(
        f.ImportText("0 @F1@ FAM\n1 NOTE stray\n2 CONT more\n0 @I1@ INDI\n1 NOTE own\n", "2.ged"),
        ImportOutcome::Completed);
    EXPECT_EQ(f.Notes(1), "first import ");
    EXPECT_EQ(f.Notes(2), "own ");
    EXPECT_EQ(f.Count("NotesTbl"), 2);
}

TEST(Notes, TextStopsGrowingAtTheLimit) {
    // A first piece that leaves the text six characters short of the limit.
    const std::string first(kMaxNotesChars - 6 - 1, 'a');
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 NOTE " + first +
                           "\n2 CONT ten chars\n2 CONT fifth\n"
                           "2 CONT x\n1 NOTE new paragraph\n"),
              ImportOutcome::Completed);
    const std::string notes = f.Notes(1);
    // "ten chars" plus its space (10) is dropped; "fifth" plus its space (6) reaches the limit
    // exactly; then neither "x " nor a paragraph break fits.
    EXPECT_EQ(notes, first + " fifth ");
    EXPECT_EQ(notes.size(), kMaxNotesChars);

    // Characters are counted, not bytes: this text is the limit exactly.
    ImportFixture g;
    const std::string wide(kMaxNotesChars / 2, 'x');
    std::string umlauts;
    for (std::size_t i = 0; i < kMaxNotesChars / 2 - 2; ++i) {
        umlauts += "\u00FC";
    }
    ASSERT_EQ(g.ImportText("0 @I1@ INDI\n1 NOTE " + wide + "\n2 CONT " + umlauts + "\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(g.Notes(1), wide + " " + umlauts + " ");
}

} // namespace
