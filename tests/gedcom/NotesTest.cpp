// Notes: NOTE lines start paragraphs and CONT and CONC lines add to the notes of the individual
// read last; note records reach the notes through the NOTE lines that point at them.
#include "gedcom/GedcomImport.h"
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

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
        {"a pointer to a note record the file lacks adds nothing", "1 NOTE @N12@\n", "<none>"},
        {"CONT without notes is dropped", "1 TITL Lord of\n2 CONT the manor\n", "<none>"},
        {"CONT under another line is no note", "1 NOTE First\n1 TITL Lord of\n2 CONT the manor\n",
         "First "},
        {"CONC joins with no blank", "1 NOTE Mid-sen\n2 CONC tence\n", "Mid-sentence "},
        {"CONC keeps the blank that ended the piece before", "1 NOTE One \n2 CONC two\n",
         "One two "},
        {"CONC keeps its own leading blank", "1 NOTE One\n2 CONC  two\n", "One two "},
        {"a piece is trimmed", "1 NOTE    padded   \n2 CONT   more\n", "padded more "},
    };
    for (const auto& c : cases) {
        ImportFixture f;
        ASSERT_EQ(f.ImportText("0 @I1@ INDI\n" + c.lines), ImportOutcome::Completed) << c.what;
        EXPECT_EQ(f.Notes(1), c.notes1) << c.what;
    }
}

// The header NOTE comes before any individual and is dropped. The family's NOTE and CONT go to I2,
// the last INDI read. The unreferenced note record adds nothing, and its CONT does not attach to
// I2, so only two rows are stored.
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

// The second file's first individual becomes number 2. The family notes ahead of it are dropped,
// so the first import's notes stay unchanged.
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

// @N1@ is read before its pointer and @N2@ after its pointer, and both reach their individual. The
// CONC with a leading blank joins as " the mill". Each pointed-at record forms its own paragraph,
// ahead of I1's own words.
TEST(Notes, NoteRecordsBeforeAndAfterTheirPointers) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @N1@ NOTE Born at\n1 CONC  the mill\n1 CONT by the river\n"
                           "0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE own words\n"
                           "0 @I2@ INDI\n1 NOTE @N2@\n1 NOTE @N9@\n"
                           "0 @N2@ NOTE Emigr\n1 CONC ated 1880\n0 TRLR\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Notes(1), "Born at the mill by the river \r\n\r\nown words ");
    EXPECT_EQ(f.Notes(2), "Emigrated 1880 "); // the record after the pointer; @N9@ is missing
    EXPECT_EQ(f.Count("NotesTbl"), 2);
}

// 70000 ASCII bytes plus 40000 two-byte characters come back whole. TITL and OCCU stop at 4096,
// but notes have no such limit.
TEST(Notes, NotesAreNotCut) {
    const std::string longLine(70000, 'a');
    std::string umlauts;
    for (int i = 0; i < 40000; ++i) {
        umlauts += "\u00FC";
    }
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 NOTE " + longLine + "\n2 CONT " + umlauts +
                           "\n1 NOTE new paragraph\n"),
              ImportOutcome::Completed);
    EXPECT_EQ(f.Notes(1), longLine + " " + umlauts + " \r\n\r\nnew paragraph ");
}

} // namespace
