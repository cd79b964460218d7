// Record set semantics the engines rely on: index order with collation, seeks, moves,
// edits and the current-record rules, field limits, bookmarks, transactions.
#include "db/RecordSet.h"

#include "db/Database.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace rw::db;
using rw::test::TempDir;

namespace {

// Each test opens a fresh tree. The helpers write one whole row at a time through the tree's
// shared record sets.
class RecordSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        rw::test::MakeDatabase(dir.File("tree.rwdb"));
        tree.OpenTables(dir.File("tree.rwdb"));
    }

    // Adding leaves the record set's current record where it was (see
    // CurrentRecordRulesForAddEditDeleteAndBookmarks), so these helpers can be called in the
    // middle of a walk.
    void AddIndi(int rin, const std::string& surname, const std::string& given) {
        RecordSet& t = *tree.IndiTbl;
        t.AddNew();
        t.SetField("RIN", rin);
        t.SetField("Surname", surname);
        t.SetField("GivenNames", given);
        t.Update();
    }

    void AddFam(int mrin, int husb, int marrNo) {
        RecordSet& t = *tree.FamTbl;
        t.AddNew();
        t.SetField("MRIN", mrin);
        t.SetField("Husb", husb);
        t.SetField("MarrNo", marrNo);
        t.Update();
    }

    // The values of one field over a walk from the current record to the end.
    static std::vector<std::string> WalkFrom(RecordSet& t, const char* field) {
        // This leaves t at Eof. Values are read as text, so numbers come back as strings such as
        // "4".
        std::vector<std::string> seen;
        for (; !t.Eof(); t.MoveNext()) {
            seen.push_back(t.Text(field));
        }
        return seen;
    }

    TempDir dir;
    TreeDatabase tree;
};

TEST_F(RecordSetTest, NameIndexUsesCaseInsensitiveCollationAndInsertionOrderForTies) {
    AddIndi(1, "SMITH", "John");
    AddIndi(2, "AS", "Al");
    AddIndi(3, "Ärzte", "Eva");
    AddIndi(4, "ARZ", "Otto");
    AddIndi(5, "Smith", "john");
    AddIndi(6, "smith", "Adam");
    RecordSet& t = *tree.IndiTbl;
    // The index is Surname then GivenNames, ignoring case, with Ä sorting as A: ARZ(4) < ÄRZTE(3)
    // < AS(2) < smith Adam(6) < SMITH John(1) = Smith john(5). The tie between 1 and 5 keeps the
    // order in which they were added.
    t.SetIndex("name");
    EXPECT_EQ(WalkFrom(t, "RIN"), (std::vector<std::string>{"4", "3", "2", "6", "1", "5"}));

    // A seek with only the surname lands on the first of the equal surnames, here Adam (RIN 6).
    t.Seek("=", {"smith"});
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Number("RIN"), 6);
    t.Seek("=", {"SMITH", "JOHN"});
    EXPECT_EQ(t.Number("RIN"), 1);
    t.MoveNext(); // equal keys come in the order they were added
    EXPECT_EQ(t.Number("RIN"), 5);
    t.MoveNext();
    EXPECT_TRUE(t.Eof());

    // ARZ < ARZT < ÄRZTE, so ">=" moves past ARZ. Likewise, "B" lands on the first smith (RIN 6),
    // and nothing is at or after ZZZ.
    t.Seek(">=", {"ARZT"}); // lands on the first key at or after
    EXPECT_EQ(t.Text("Surname"), "Ärzte");
    t.Seek(">=", {"B"});
    EXPECT_EQ(t.Number("RIN"), 6);
    t.Seek(">=", {"ZZZ"});
    EXPECT_TRUE(t.NoMatch());
    t.Seek("=", {"JONES"});
    EXPECT_TRUE(t.NoMatch()); // no match is not an error
    // After a failed seek there is no current record, so reading any field throws.
    EXPECT_THROW(t.Text("Surname"), StoreError);
}

TEST_F(RecordSetTest, MultiFieldSeekWalksMarriagesInOrderWhateverTheStoringOrder) {
    AddFam(10, 5, 2);
    AddFam(11, 7, 1);
    AddFam(12, 5, 1);
    AddFam(13, 4, 1);
    AddFam(14, 5, 3);
    RecordSet& f = *tree.FamTbl;
    // HRIN orders by Husb, then MarrNo. For Husb 5 that is MarrNo 1, 2, 3, which gives MRIN 12,
    // 10, 14, whatever order the rows were stored in.
    f.SetIndex("HRIN");
    f.Seek(">=", {5, 1});
    std::vector<std::int64_t> marriages;
    for (; !f.Eof() && f.Number("Husb") == 5; f.MoveNext()) {
        marriages.push_back(f.Number("MRIN"));
    }
    EXPECT_EQ(marriages, (std::vector<std::int64_t>{12, 10, 14}));

    f.Seek(">=", {5, 2}); // both keys given
    EXPECT_EQ(f.Number("MRIN"), 10);
    // The first Husb at or after 6 is 7, which is MRIN 11. Husb 6 itself need not exist.
    f.Seek(">=", {6}); // one key for the leading field
    EXPECT_EQ(f.Number("MRIN"), 11);
    f.Seek("=", {5});
    EXPECT_EQ(f.Number("MRIN"), 12);
    f.MoveNext();
    f.MoveNext();
    f.MoveNext(); // past the equal keys the walk goes on in index order
    EXPECT_EQ(f.Number("MRIN"), 11);
    // Only "=" and ">=" are accepted, and never more keys than the index has fields.
    EXPECT_THROW(f.Seek(">", {5}), StoreError);
    EXPECT_THROW(f.Seek("=", {5, 1, 9}), StoreError);
}

// A row written later than it was numbered (a family named before its record is read) takes
// the place of its number among equal keys, not the place of its writing.
TEST_F(RecordSetTest, RowsAddedAtAGivenNumberKeepThatPlaceAmongEqualKeys) {
    RecordSet& f = *tree.FamTbl;
    // An empty table reports 0 as its highest bookmark.
    EXPECT_EQ(f.HighestBookmark(), 0);
    for (const auto& [rowid, mrin] : {std::pair{3, 30}, std::pair{2, 20}}) {
        f.AddNewAt(rowid);
        f.SetField("MRIN", mrin);
        f.SetField("Husb", 5);
        f.SetField("MarrNo", 1);
        f.Update();
        EXPECT_EQ(f.LastModified(), rowid);
    }
    // Rows 3 and 2 were placed by number, so this ordinary addition gets 4, one past the highest.
    AddFam(40, 5, 1); // an ordinary addition goes after the highest number
    EXPECT_EQ(f.HighestBookmark(), 4);
    f.SetIndex("HRIN");
    // All three keys are equal (Husb 5, MarrNo 1), so the order follows the row numbers 2, 3, 4,
    // not the writing order 3, 2, 4.
    EXPECT_EQ(WalkFrom(f, "MRIN"), (std::vector<std::string>{"20", "30", "40"}));
    f.AddNewAt(2);
    f.SetField("MRIN", 50);
    EXPECT_THROW(f.Update(), StoreError); // the number is taken
}

TEST_F(RecordSetTest, MovesSetEndAndBeginningFlags) {
    RecordSet& t = *tree.IndiTbl;
    t.SetIndex("RIN");
    // An empty table is at both ends at once, and moving on from there throws.
    EXPECT_TRUE(t.Eof() && t.Bof()); // empty table
    EXPECT_THROW(t.MoveNext(), StoreError);
    for (int rin : {3, 1, 2}) {
        AddIndi(rin, "X", "");
    }
    t.MoveFirst();
    EXPECT_EQ(t.Number("RIN"), 1);
    t.MoveLast();
    EXPECT_EQ(t.Number("RIN"), 3);
    // Moving past the last record sets Eof without Bof. A second MoveNext from Eof throws, while
    // MovePrevious returns to the last record.
    t.MoveNext();
    EXPECT_TRUE(t.Eof());
    EXPECT_FALSE(t.Bof());
    EXPECT_THROW(t.MoveNext(), StoreError);
    t.MovePrevious();
    EXPECT_EQ(t.Number("RIN"), 3);
    t.MovePrevious();
    t.MovePrevious();
    EXPECT_EQ(t.Number("RIN"), 1);
    // Moving before the first record sets Bof, and MoveNext from there lands on the first record
    // again.
    t.MovePrevious();
    EXPECT_TRUE(t.Bof());
    t.MoveNext();
    EXPECT_EQ(t.Number("RIN"), 1);
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(RecordSetTest, CurrentRecordRulesForAddEditDeleteAndBookmarks) {
    for (int rin : {1, 2, 3}) {
        AddIndi(rin, "X", "");
    }
    RecordSet& t = *tree.IndiTbl;
    t.SetIndex("RIN");
    t.Seek("=", {2});
    // This adds through the same record set, t, and the current record still stays on RIN 2.
    AddIndi(4, "NEW", "");
    EXPECT_EQ(t.Number("RIN"), 2); // adding leaves the current record where it was
    t.MoveToLastModified();
    EXPECT_EQ(t.Text("Surname"), "NEW");

    t.Seek("=", {2});
    const Bookmark two = t.GetBookmark();
    t.MoveFirst();
    t.GotoBookmark(two); // moves go on from the bookmarked record, not the earlier walk
    t.MoveNext();
    EXPECT_EQ(t.Number("RIN"), 3);
    t.GotoBookmark(two);
    t.Edit();
    t.SetField("Surname", "EDITED");
    // An open edit is visible to reads before Update, and after Update the current record is still
    // the edited one.
    EXPECT_EQ(t.Text("Surname"), "EDITED"); // reads see the open edit
    t.Update();
    EXPECT_EQ(t.Number("RIN"), 2);
    t.MoveFirst();
    t.GotoBookmark(two);
    EXPECT_EQ(t.Text("Surname"), "EDITED");

    // After Delete there is no current record until a move. The bookmark of the deleted row is
    // refused, and the count is 3 (RINs 1, 3, 4).
    t.Delete();
    EXPECT_THROW(t.Text("Surname"), StoreError);
    t.MoveNext(); // after a delete the next record is the one after it
    EXPECT_EQ(t.Number("RIN"), 3);
    EXPECT_THROW(t.GotoBookmark(two), StoreError);
    EXPECT_EQ(t.RecordCount(), 3);

    // Fields can only be set during AddNew or Edit, and an unknown field name throws even inside
    // an edit.
    EXPECT_THROW(t.SetField("Surname", "no edit"), StoreError);
    t.Edit();
    EXPECT_THROW(t.SetField("NoSuchField", 1), StoreError);
}

TEST_F(RecordSetTest, WalkSeesWritesMadeDuringIt) {
    for (int rin = 1; rin <= 6; ++rin) {
        AddIndi(rin, "N" + std::to_string(rin), "");
    }
    RecordSet& t = *tree.IndiTbl;
    t.SetIndex("Name");
    std::vector<std::string> seen;
    for (; !t.Eof(); t.MoveNext()) {
        seen.push_back(t.Text("Surname"));
        if (t.Number("RIN") == 2) {
            // N25 sorts between N2 and N3, so the walk has to find it on the next move. The write
            // to FamTbl checks that a write to another table does not disturb the walk either.
            AddIndi(7, "N25", ""); // sorts after the current record: the walk must reach it
            tree.FamTbl->AddNew();
            tree.FamTbl->SetField("MRIN", 1);
            tree.FamTbl->Update();
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"N1", "N2", "N25", "N3", "N4", "N5", "N6"}));
}

TEST_F(RecordSetTest, FieldLimitsAndNullDistinctFromEmpty) {
    RecordSet& t = *tree.IndiTbl;
    t.AddNew();
    t.SetField("RIN", 1);
    t.SetField("Surname", "");
    // A value of exactly kDefaultTextLength characters fits, and one more is refused.
    t.SetField("Occu", std::string(kDefaultTextLength, 'o'));
    EXPECT_THROW(t.SetField("Occu", std::string(kDefaultTextLength + 1, 'o')), StoreError);
    // In UTF-8, "é" takes two bytes, so this string is twice kDefaultTextLength in bytes and still
    // fits.
    t.SetField("Occu", [] { // accented letters count as characters, not bytes
        std::string s;
        for (int i = 0; i < kDefaultTextLength; ++i) {
            s += "é";
        }
        return s;
    }());
    t.SetField("Sex", "F");
    try {
        t.SetField("Sex", "FM");
        FAIL() << "two characters in Sex were accepted";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Number(), kErrFieldTooSmall);
        EXPECT_NE(e.Description().find("Sex"), std::string::npos);
    }
    // 1 << 31 is 2147483648, one more than the largest signed 32-bit value, so it is refused. Text
    // in a number field is refused as well.
    EXPECT_THROW(t.SetField("RIN", std::int64_t{1} << 31), StoreError);
    EXPECT_THROW(t.SetField("RIN", "twelve"), StoreError);
    t.Update();
    t.MoveToLastModified();
    // Surname was set to the empty text, so it is not null. GivenNames was never set, so it is
    // null yet still reads as "".
    EXPECT_FALSE(t.IsNull("Surname"));
    EXPECT_EQ(t.Text("Surname"), "");
    EXPECT_TRUE(t.IsNull("GivenNames"));
    EXPECT_EQ(t.Text("GivenNames"), ""); // joined to text, no value is the empty text
    EXPECT_TRUE(t.IsNull("SeqNo"));

    RecordSet& f = *tree.FamTbl;
    f.AddNew();
    // 32767 is the largest signed 16-bit value, and one more is refused. Div takes one character,
    // and the empty text is accepted.
    f.SetField("MarrNo", 32767);
    EXPECT_THROW(f.SetField("MarrNo", 32768), StoreError);
    EXPECT_THROW(f.SetField("Div", "YN"), StoreError);
    f.SetField("Div", "");
    f.Update();
}

TEST_F(RecordSetTest, NamesMatchWithoutRegardToLetterCase) {
    // Table and index names are matched without regard to case, while TableName and CurrentIndex
    // report the stored spelling.
    auto famXref = tree.Db().OpenRecordSet("famxref");
    EXPECT_EQ(famXref->TableName(), "FamXRef");
    tree.IndiXRef->SetIndex("IndiXref");
    tree.FamXRef->SetIndex("FamXref");
    tree.AhnenTbl->SetIndex("Seqno");
    EXPECT_EQ(tree.AhnenTbl->CurrentIndex(), "Seqno");
    tree.AhnenTbl->SetIndex("SeqNo");
    tree.RegiTbl->SetIndex("Seqno");
    EXPECT_EQ(tree.RegiTbl->CurrentIndex(), "SeqNo");
    EXPECT_THROW(tree.RegiTbl->SetIndex("NoSuchIndex"), StoreError);
    EXPECT_THROW(tree.Db().OpenRecordSet("NoSuchTbl"), StoreError);
    // Field names in Number ignore case as well.
    tree.Options->MoveFirst();
    EXPECT_EQ(tree.Options->Number("bgcolor"), 16777215);
}

TEST_F(RecordSetTest, UniqueIndexRefusesDuplicateKeys) {
    RecordSet& a = *tree.AhnenTbl;
    for (int i = 0; i < 2; ++i) {
        a.AddNew();
        a.SetField("SeqNo", 1);
        if (i == 0) {
            // The first SeqNo 1 is stored. The second is refused at Update with kErrDuplicateKey,
            // not earlier at SetField.
            a.Update();
        } else {
            try {
                a.Update();
                FAIL() << "a second SeqNo 1 was accepted";
            } catch (const StoreError& e) {
                EXPECT_EQ(e.Number(), kErrDuplicateKey);
            }
        }
    }
}

TEST_F(RecordSetTest, NoValueKeysSortFirstInBothDirections) {
    RecordSet& r = *tree.RegiTbl;
    const std::vector<std::pair<Value, int>> rows = {
        {Value(2), 1}, {Value(), 2}, {Value(1), 3}, {Value(), 4}, {Value(2), 5}};
    for (const auto& [gen, rin] : rows) {
        r.AddNew();
        r.SetField("Gen", gen);
        r.SetField("RIN", rin);
        r.Update();
    }
    r.SetIndex("Gen");
    // Rows with no value come first, in the order they were added (RINs 2, 4), then Gen 1 (RIN 3),
    // then Gen 2 (RINs 1, 5).
    EXPECT_EQ(WalkFrom(r, "RIN"), (std::vector<std::string>{"2", "4", "3", "1", "5"}));
    r.MoveLast();
    std::vector<std::string> back;
    for (; !r.Bof(); r.MovePrevious()) {
        back.push_back(r.Text("RIN"));
        // Walking backwards gives the exact reverse, so the rows with no value come last. This
        // happens even though a write to FamTbl comes between every two moves.
        tree.FamTbl->AddNew(); // a write between moves: each move must re-find its place
        tree.FamTbl->SetField("MRIN", 1);
        tree.FamTbl->Update();
    }
    EXPECT_EQ(back, (std::vector<std::string>{"5", "1", "3", "4", "2"}));
    // A seek for no value finds the first such row (RIN 2), and ">=" 2 skips every row with no
    // value or a lower one.
    r.Seek("=", {Value()});
    EXPECT_EQ(r.Number("RIN"), 2);
    r.Seek(">=", {Value(2)});
    EXPECT_EQ(r.Number("RIN"), 1);
}

TEST_F(RecordSetTest, MemoLengthAndPiecesCountCharacters) {
    RecordSet& n = *tree.NotesTbl;
    n.AddNew();
    n.SetField("RIN", 1);
    n.SetField("Notes", "Born in Zürich; moved to Genève.");
    n.Update();
    n.MoveToLastModified();
    // The text has 32 characters but 34 bytes (ü and è take two each). Offsets start at 0, so
    // Zürich is at 8 and Genève at 25, and a length past the end is cut back to what is left.
    EXPECT_EQ(n.MemoLength("Notes"), 32U);
    EXPECT_EQ(n.MemoPiece("Notes", 8, 6), "Zürich");
    EXPECT_EQ(n.MemoPiece("Notes", 25, 100), "Genève.");
}

TEST_F(RecordSetTest, RollbackRestoresAndCloseReleasesRecordSets) {
    AddIndi(1, "KEPT", "");
    tree.Db().BeginTrans();
    AddIndi(2, "GONE", "");
    tree.IndiTbl->SetIndex("RIN");
    tree.IndiTbl->MoveLast();
    EXPECT_EQ(tree.IndiTbl->Number("RIN"), 2);
    // Rollback removes the row added in the transaction, and the record set keeps working on what
    // remains.
    tree.Db().Rollback();
    EXPECT_EQ(tree.IndiTbl->RecordCount(), 1);
    tree.IndiTbl->MoveFirst();
    tree.IndiTbl->MoveNext();
    EXPECT_TRUE(tree.IndiTbl->Eof());

    auto extra = tree.Db().OpenRecordSet("IndiTbl");
    // Closing the database makes every record set opened from it throw kErrClosed on its next
    // move.
    tree.Db().Close();
    try {
        extra->MoveFirst();
        FAIL() << "a record set of a closed database still moved";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Number(), kErrClosed);
    }
}

} // namespace
