// One import, one transaction: a confirmed Cancel or a handler error leaves every table as it
// was; Cancel then No gives the same tree as no Cancel; statistics only after a completed import.
#include "gedcom/ImportFixture.h"
#include "gedcom/ImportGedcom.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

namespace {

// RW_TEST_DATA_DIR is supplied by the build, so the path does not depend on the working directory.
const std::string kThreePeople = std::string(RW_TEST_DATA_DIR) + "/ThreePeopleTwoFamilies.ged";

// Counts newline characters, so a last line without a trailing newline is not counted. The tests
// use the result as the highest pump call at which to cancel.
std::size_t LineCount(const std::string& path) {
    const std::string text = ReadFile(path);
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Cancels at each pump call from the first to the last line and confirms the cancel. Each round
// starts from a tree that already holds one import of the same file, so the rollback must also
// keep those earlier rows.
TEST(AtomicImport, CancelYesLeavesEveryTableAsBefore) {
    const std::size_t lines = LineCount(kThreePeople);
    for (std::size_t at = 1; at <= lines; ++at) {
        ImportFixture f;
        ASSERT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Completed);
        const auto before = DumpTables(f.tree);
        // Resets the counter so that `at` is compared with the calls of this import only, not with
        // those of the import just before.
        f.pump.calls = 0;
        f.pump.onPump = [&](int call) {
            if (static_cast<std::size_t>(call) == at) {
                f.pump.SetCancelled(true);
            }
        };
        // A Yes to the confirmation question makes the cancel take effect.
        f.prompter.Answer(true);
        EXPECT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Cancelled) << "cancel at " << at;
        EXPECT_EQ(f.prompter.questions,
                  std::vector<std::string>{"Import GEDCOM: Import Cancelled - Confirm?"});
        EXPECT_EQ(DumpTables(f.tree), before) << "cancel at " << at;
        EXPECT_TRUE(f.prompter.messages.empty());
        // The next import gives out the same numbers again.
        f.pump.onPump = nullptr;
        // The first import added individuals 1 to 3. If the rolled-back run had used up numbers,
        // Hans would not be RIN 4 and the count would not be 3 + 3 = 6.
        ASSERT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Completed);
        EXPECT_EQ(f.Indi(4, "GivenNames"), "Hans ");
        EXPECT_EQ(f.Count("IndiTbl"), 6);
    }
}

TEST(AtomicImport, CancelNoEqualsAnUninterruptedImport) {
    ImportFixture plain;
    ASSERT_EQ(plain.ImportFile(kThreePeople), ImportOutcome::Completed);
    const auto expected = DumpTables(plain.tree);
    for (const std::size_t at : {std::size_t{1}, std::size_t{9}, LineCount(kThreePeople)}) {
        ImportFixture f;
        f.pump.onPump = [&](int call) {
            if (static_cast<std::size_t>(call) == at) {
                f.pump.SetCancelled(true);
            }
        };
        f.prompter.Answer(false);
        ASSERT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Completed);
        EXPECT_EQ(f.prompter.questions.size(), 1U);
        // After the No, the pump no longer reports a cancel, so the rest of the file is read.
        EXPECT_FALSE(f.pump.Cancelled());
        EXPECT_EQ(DumpTables(f.tree), expected) << "cancel at " << at;
    }
}

TEST(AtomicImport, HandlerErrorShowsItsMessageAndRollsBack) {
    // 5000 characters exceed the field sizes, so each write fails with a reason containing "too
    // small".
    const std::string longText(5000, 'x');
    const struct {
        const char* what;
        std::string trigger; // SQL run before the import, or empty
        std::string lines;
        std::string message; // the handler's text in front of the error's description
        std::string reason;  // part of the description
    } cases[] = {
        {"a marriage date longer than its field", "",
         "0 @F7@ FAM\n1 MARR\n2 DATE " + longText + "\n", "Error in Update Date \r\n", "too small"},
        {"NAME", "", "1 NAME " + longText + "\n", "Error in UpdateName \r\n", "too small"},
        {"DATE", "", "1 BIRT\n2 DATE " + longText + "\n", "Error in Update Date \r\n", "too small"},
        {"AGE", "", "1 DEAT\n2 AGE " + longText + "\n", "Error in UpdateAge \r\n", "too small"},
        {"individual row refused",
         "CREATE TRIGGER t BEFORE INSERT ON IndiTbl BEGIN "
         "SELECT RAISE(ABORT, 'no individuals'); END",
         "", "Error in AddIndi ", "no individuals"},
        {"family row refused",
         "CREATE TRIGGER t BEFORE INSERT ON FamTbl BEGIN "
         "SELECT RAISE(ABORT, 'no families'); END",
         "1 FAMS @F7@\n", "Error in AddFam \r\n", "no families"},
        // A family written at the end of its record is edited when a later spouse's FAMS line
        // gives its marriage number.
        {"family edit refused",
         "CREATE TRIGGER t BEFORE UPDATE ON FamTbl BEGIN "
         "SELECT RAISE(ABORT, 'no edits'); END",
         "0 @F7@ FAM\n1 HUSB @I1@\n0 @I3@ INDI\n1 FAMS @F7@\n", "Error in AddFam \r\n", "no edits"},
        {"child link refused",
         "CREATE TRIGGER t BEFORE INSERT ON ChildTbl BEGIN "
         "SELECT RAISE(ABORT, 'no children'); END",
         "0 @F7@ FAM\n1 CHIL @I1@\n", "Error in Add Child\n\r", "no children"},
        {"notes refused",
         "CREATE TRIGGER t BEFORE INSERT ON NotesTbl BEGIN "
         "SELECT RAISE(ABORT, 'no notes'); END",
         "1 NOTE a note\n", "Error in AddNote\r\n", "no notes"},
        // 2^21 + 1 shares its slot of the import's memory with 1, so it goes to the table.
        {"cross-reference refused",
         "CREATE TRIGGER t BEFORE INSERT ON IndiXRef BEGIN "
         "SELECT RAISE(ABORT, 'no xref'); END",
         "0 @I2097153@ INDI\n", "Error in AddIndi ", "no xref"},
    };
    // Each case starts from a tree already holding the three-person file, so the rollback must
    // preserve rows from before this import.
    for (const auto& c : cases) {
        ImportFixture f;
        ASSERT_EQ(f.ImportFile(kThreePeople), ImportOutcome::Completed);
        // Triggers are added after the first import so they refuse only the failing import.
        // RAISE(ABORT, ...) makes the insert or update fail, and its text becomes the reason.
        if (!c.trigger.empty()) {
            f.tree.Db().Execute(c.trigger);
        }
        const auto before = DumpTables(f.tree);
        f.prompter.Expect("Rootweave");
        // The case's lines sit between an individual whose sex is already set and a later
        // individual. The failure therefore comes mid-file, after earlier rows of the same import
        // were written.
        EXPECT_EQ(
            f.ImportText("0 HEAD\n0 @I1@ INDI\n1 SEX F\n" + c.lines + "0 @I2@ INDI\n0 TRLR\n"),
            ImportOutcome::Failed)
            << c.what;
        EXPECT_EQ(DumpTables(f.tree), before) << c.what;
        ASSERT_EQ(f.prompter.messages.size(), 1U) << c.what;
        EXPECT_EQ(f.prompter.messages[0].title, "Rootweave");
        const std::string& text = f.prompter.messages[0].text;
        // The message starts with the handler's own text, and the reason is searched only after
        // it.
        EXPECT_EQ(text.substr(0, c.message.size()), c.message) << c.what;
        EXPECT_NE(text.find(c.reason, c.message.size()), std::string::npos) << text;
        // No transaction may stay open after a failed import.
        EXPECT_FALSE(f.tree.Db().InTransaction());
    }
}

// An over-long place is reported, but it is not fatal. The place stays empty while the date and
// sex after it are still stored, and the import completes.
TEST(AtomicImport, PlaceErrorIsShownAndTheImportGoesOn) {
    ImportFixture f;
    f.prompter.Expect("Rootweave");
    ASSERT_EQ(f.ImportText("0 @I1@ INDI\n1 BIRT\n2 PLAC " + std::string(5000, 'p') +
                           "\n2 DATE 1850\n1 SEX F\n0 TRLR\n"),
              ImportOutcome::Completed);
    ASSERT_EQ(f.prompter.messages.size(), 1U);
    EXPECT_EQ(f.prompter.messages[0].text.substr(0, 22), "Error in UpdatePlac \r\n");
    EXPECT_EQ(f.Indi(1, "BirtPlac"), "");
    EXPECT_EQ(f.Indi(1, "BirtDate"), "1850");
    EXPECT_EQ(f.Indi(1, "Sex"), "F");
}

// A missing file fails before anything is read: one critical message from ReadGED under the title
// "Load GEDCOM".
TEST(AtomicImport, UnreadableFileIsReportedAndChangesNothing) {
    ImportFixture f;
    const auto before = DumpTables(f.tree);
    f.prompter.Expect("Load GEDCOM");
    EXPECT_EQ(f.ImportFile(f.dir.File("missing.ged")), ImportOutcome::Failed);
    ASSERT_EQ(f.prompter.messages.size(), 1U);
    EXPECT_EQ(f.prompter.messages[0].title, "Load GEDCOM");
    EXPECT_EQ(f.prompter.messages[0].icon, rw::MessageIcon::Critical);
    EXPECT_EQ(f.prompter.messages[0].text.substr(0, 18), "Error in ReadGED\r\n");
    EXPECT_EQ(DumpTables(f.tree), before);
}

TEST(AtomicImport, StatisticsAfterACompletedImportOnly) {
    ImportFixture f;
    rw::gedcom::ImportResult r =
        rw::gedcom::ImportGedcom(f.tree, kThreePeople, {f.prompter, f.progress, f.pump},
                                 rw::gedcom::ImportSettings::EveryLine());
    ASSERT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_TRUE(r.statisticsSaved);
    EXPECT_EQ(r.individualsAdded, 3);
    EXPECT_EQ(r.familiesAdded, 2);
    // The same file again: asked first, since it adds everyone a second time.
    f.prompter.Answer(true);
    r = rw::gedcom::ImportGedcom(f.tree, kThreePeople, {f.prompter, f.progress, f.pump});
    ASSERT_EQ(f.prompter.questions.size(), 1U);
    EXPECT_NE(f.prompter.questions[0].find("ThreePeopleTwoFamilies.ged was imported into this "
                                           "tree on "),
              std::string::npos)
        << f.prompter.questions[0];
    EXPECT_TRUE(f.prompter.questions[0].ends_with(
        "Importing it again adds every person a second time. Import anyway?"));
    f.tree.StatsTbl->MoveFirst();
    // DbName holds the absolute path of the database file.
    EXPECT_EQ(f.tree.StatsTbl->Text("DbName"), std::filesystem::absolute(f.dbPath).string());
    // 6 individuals and 4 marriages, twice the 3 and 2 of one import.
    EXPECT_EQ(f.tree.StatsTbl->Number("IndiCnt"), 6);
    EXPECT_EQ(f.tree.StatsTbl->Number("MarrCnt"), 4);

    // Answered No: nothing is read. Then imported anyway and cancelled: nothing changes.
    f.prompter.Answer(false);
    r = rw::gedcom::ImportGedcom(f.tree, kThreePeople, {f.prompter, f.progress, f.pump});
    EXPECT_EQ(r.outcome, ImportOutcome::Cancelled);
    EXPECT_EQ(f.Count("ImportLog"), 2);
    // Every pump call now asks to cancel, and Yes confirms it.
    f.pump.onPump = [&](int) { f.pump.SetCancelled(true); };
    f.prompter.Answer(true);
    // importAgain is set so the import goes ahead without the repeat question; the Yes then
    // answers the cancel confirmation.
    rw::gedcom::ImportSettings again;
    again.importAgain = true;
    r = rw::gedcom::ImportGedcom(f.tree, kThreePeople, {f.prompter, f.progress, f.pump}, again);
    EXPECT_EQ(r.outcome, ImportOutcome::Cancelled);
    EXPECT_EQ(f.Count("ImportLog"), 2);
    EXPECT_FALSE(r.statisticsSaved);
    f.tree.StatsTbl->MoveFirst();
    // The cancelled import left the statistics at the previous count.
    EXPECT_EQ(f.tree.StatsTbl->Number("IndiCnt"), 6);
}

TEST(AtomicImport, ProgressCountsBytesAndThePumpIsThrottled) {
    ImportFixture f;
    // Lines end in a bare CR, and the record after TRLR has no terminator. The progress range is
    // the byte size, 7 + 12 + 11 + 7 + 11 = 48, even though the last record is never imported.
    const std::string text = "0 HEAD\r0 @I1@ INDI\r1 NAME Ann\r0 TRLR\r0 @I2@ INDI";
    ASSERT_EQ(f.ImportText(text), ImportOutcome::Completed);
    EXPECT_EQ(f.progress.rangeMax, static_cast<std::int64_t>(text.size()));
    ASSERT_FALSE(f.progress.values.empty());
    EXPECT_TRUE(std::is_sorted(f.progress.values.begin(), f.progress.values.end()));
    EXPECT_LE(f.progress.values.back(), f.progress.rangeMax);
    EXPECT_EQ(f.pump.calls, 4); // once before each line up to the trailer
    EXPECT_EQ(f.progress.texts.front().substr(0, 10), "Importing ");

    // Within the interval the interface is serviced once, before the first line.
    ScriptedPump pump;
    rw::gedcom::ImportSettings hourly;
    // With an hour between servicing, only the call before the first line falls due during the
    // run.
    hourly.pumpInterval = std::chrono::hours(1);
    rw::gedcom::GedcomImport engine(f.tree, {f.prompter, f.progress, pump}, hourly);
    ASSERT_EQ(engine.ReadGed(kThreePeople), ImportOutcome::Completed);
    EXPECT_EQ(pump.calls, 1);
}

} // namespace
