// The import report: what was added, what looked wrong, and what the tree does not keep.
#include "gedcom/ImportFixture.h"

#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;
using Lines = std::vector<std::string>;

namespace {

// The text has no 0 TRLR line, which gives the trailer warning. @I7@ is never defined and @N9@ has
// no NOTE record, which gives the two pointer warnings. Only CHIL @I2@ counts as a child link.
TEST(ImportReport, CountsWarningsAndWhatIsNotKept) {
    ImportFixture f;
    ASSERT_EQ(f.ImportText("0 HEAD\n1 CHAR UTF-8\n0 @S1@ SOUR\n1 TITL Parish book\n"
                           "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 NAME Ann /Married/\n1 RESI\n2 DATE "
                           "1900\n2 SOUR @S1@\n3 PAGE 12\n1 RESI\n1 NOTE @N9@\n"
                           "0 @I2@ INDI\n1 EVEN\n1 OBJE @M1@\n1 SOUR @S1@\n1 CHAN\n"
                           "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n1 CHIL @I7@\n"),
              ImportOutcome::Completed);
    // The report's lines are compared in order: the added counts, then the encoding read, then one
    // line per kind of warning, with the "Not kept" summary last.
    EXPECT_EQ(f.lastReport.Lines(),
              (Lines{"Added: 2 individuals, 1 family, 1 child link, notes for 0 individuals.",
                     "Read as UTF-8 (declared).",
                     "Warning: 1 links to people the file lacks, for example a child of family 1.",
                     "Warning: 1 note pointers without a note record, for example @N9@ of "
                     "individual 1.",
                     "Warning: 1 file ends without its trailer line (0 TRLR): it may be "
                     "incomplete.",
                     "Not kept: 2 RESI lines, 2 source citations, 1 EVEN lines, 1 media links, "
                     "1 other names, 1 source records."}));
}

} // namespace
