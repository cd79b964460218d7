// The stored options row and the live options: initial values, load and save rules, and the
// choices of the last run kept in the tree.
#include "options/OptionsRecord.h"

#include "db/RecordSet.h"
#include "db/TreeDatabase.h"
#include "db/TreeSettings.h"
#include "options/ReportChoice.h"
#include "support/TestSupport.h"
#include "support/TreeFixture.h"
#include "text/HtmlColor.h"

#include <gtest/gtest.h>

using namespace rw;

namespace {

// Each test gets a fresh database file in a temporary folder, opened with its options table on the
// first row, which LoadOptions and SaveOptions then read and write.
class OptionsRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeDatabase(dir.File("o.rwdb"));
        tree.OpenTables(dir.File("o.rwdb"));
        tree.Options->MoveFirst();
    }
    test::TempDir dir;
    db::TreeDatabase tree;
};

TEST(HtmlOptions, InitialRunOptions) {
    // The year 2024 gives AftYear 1949, 75 years earlier, and the folder becomes DirName; the
    // report type and prefix stay unset.
    const HtmlOptions o = InitialHtmlOptions(2024, "/home/ann/pages");
    EXPECT_EQ(o.AftYear, "1949");
    EXPECT_EQ(o.DirName, "/home/ann/pages");
    EXPECT_EQ(o.FileExtension, "html");
    EXPECT_TRUE(o.IncludeDate);
    EXPECT_FALSE(o.GENDEXList || o.OmitDates || o.NewPage || o.GenSurnameList);
    EXPECT_EQ(o.RepType, ReportType::None);
    EXPECT_EQ(o.FilePrefix, "");
    EXPECT_EQ(o.FileMax, "");
    // HtmlColor renders stored colours as # and six hex digits: a white background with blue, red
    // and magenta links.
    EXPECT_EQ(HtmlColor(o.BGColor), "#FFFFFF");
    EXPECT_EQ(HtmlColor(o.LKColor), "#0000FF");
    EXPECT_EQ(HtmlColor(o.ALColor), "#FF0000");
    EXPECT_EQ(HtmlColor(o.VLColor), "#FF00FF");
}

TEST_F(OptionsRecordTest, NewDatabaseLoadsAsTheDefaults) {
    HtmlOptions live = InitialHtmlOptions(2026, "/tmp");
    // A new database's first options row loads to the same colours as the initial options, with
    // text chosen over images and every text empty.
    LoadOptions(*tree.Options, live);
    const HtmlOptions defaults = InitialHtmlOptions(2026, "/tmp");
    EXPECT_EQ(live.BGColor, defaults.BGColor);
    EXPECT_EQ(live.LKColor, defaults.LKColor);
    EXPECT_EQ(live.VLColor, defaults.VLColor);
    EXPECT_TRUE(live.HomeTextSel && live.EMailTextSel);
    EXPECT_FALSE(live.HomeImageSel || live.EMailImageSel || live.UseTitle || live.InclNotes);
    EXPECT_EQ(live.BannTitle + live.HomeText + live.EMailAddress + live.HomeImage, "");
}

TEST_F(OptionsRecordTest, TextFieldsLoadOnlyWithTheirUseFlag) {
    db::RecordSet& o = *tree.Options;
    // Stores a banner title without setting UseTitle, and the URL group with its flag set.
    o.Edit();
    o.SetField("BannTitle", "The Smith Family");
    o.SetField("HomeURL", "https://example.org/");
    o.SetField("HomeText", "Back <home>");
    o.SetField("UseURLOption", 1);
    o.Update();
    HtmlOptions live;
    LoadOptions(o, live);
    EXPECT_EQ(live.BannTitle, ""); // UseTitle is 0
    EXPECT_EQ(live.HomeURL, "https://example.org/");
    EXPECT_EQ(live.HomeText, "Back <home>"); // loaded whatever its option says
    o.Edit();
    // Setting UseTitle makes the stored title load on the next call.
    o.SetField("UseTitle", 1);
    o.Update();
    LoadOptions(o, live);
    EXPECT_EQ(live.BannTitle, "The Smith Family");
}

TEST_F(OptionsRecordTest, SaveWritesEveryChoiceAndAClearedTextAsNoValue) {
    HtmlOptions live;
    LoadOptions(*tree.Options, live);
    live.UseTitle = true;
    live.BannTitle = "Ancestors of Ann";
    live.GNFont = 3;
    live.GNColor = 0x00FF00;
    live.HomeImageSel = true;
    live.HomeTextSel = false;
    // Each save writes every choice held in live, so the third save still writes the title and
    // font set before the first.
    SaveOptions(live, *tree.Options);

    live.UseEMailOption = true;
    live.EMailAddress = "ann@example.org";
    SaveOptions(live, *tree.Options);
    live.EMailAddress.clear(); // emptied in the dialog: the stored address goes too
    live.InclNotes = true;
    SaveOptions(live, *tree.Options);

    // Closing and reopening the tables makes the load below read what reached the file.
    tree.Close();
    tree.OpenTables(dir.File("o.rwdb"));
    tree.Options->MoveFirst();
    HtmlOptions again;
    LoadOptions(*tree.Options, again);
    EXPECT_EQ(again.BannTitle, "Ancestors of Ann");
    EXPECT_TRUE(again.UseTitle && again.InclNotes && again.HomeImageSel);
    EXPECT_FALSE(again.HomeTextSel);
    EXPECT_EQ(again.GNFont, 3);
    EXPECT_EQ(HtmlColor(again.GNColor), "#00FF00");
    EXPECT_EQ(again.EMailAddress, "");
    EXPECT_TRUE(tree.Options->IsNull("EMailAddress")); // as in a new tree
    // EMailText was never set, so its empty text is saved as null too.
    EXPECT_TRUE(tree.Options->IsNull("EMailText"));
}

TEST_F(OptionsRecordTest, UseImageWhitensAndRestoresTheStoredBackground) {
    db::RecordSet& o = *tree.Options;
    o.Edit();
    o.SetField("BGColor", 0x336699);
    o.Update();
    HtmlOptions live;
    LoadOptions(o, live);
    // Choosing a background image sets the colour to white, and leaving the image restores
    // 0x336699, the colour loaded before.
    live.SetUseBkgnd(true);
    EXPECT_EQ(HtmlColor(live.BGColor), "#FFFFFF");
    live.SetUseBkgnd(false);
    EXPECT_EQ(live.BGColor, 0x336699);
}

TEST_F(OptionsRecordTest, StartPersonIsTheFirstInNameOrder) {
    HtmlOptions live;
    // With no individuals the start person stays empty with RIN 0.
    LoadStartPerson(*tree.IndiTbl, live);
    EXPECT_EQ(live.StartName, "");
    EXPECT_EQ(live.StartRIN, 0);
    for (auto [rin, surname, given, title] :
         {std::tuple{1, "SMITH", "John ", ""}, std::tuple{2, "BAKER", "Ann", "Lady"}}) {
        tree.IndiTbl->AddNew();
        tree.IndiTbl->SetField("RIN", rin);
        tree.IndiTbl->SetField("Surname", surname);
        tree.IndiTbl->SetField("GivenNames", given);
        tree.IndiTbl->SetField("Titl", title);
        tree.IndiTbl->Update();
    }
    // BAKER sorts before SMITH by surname, so Ann is taken, named as given names, surname, a comma
    // and the title.
    LoadStartPerson(*tree.IndiTbl, live);
    EXPECT_EQ(live.StartName, "Ann BAKER, Lady");
    EXPECT_EQ(live.StartRIN, 2);
}

} // namespace

// What a run chose, kept in the tree and brought back when the tree is opened again.
class LastRunTest : public ::testing::Test, protected test::TreeFixture {
protected:
    // Two individuals are in the tree from the start, so tests can tell a remembered start person
    // from the first in name order.
    LastRunTest() {
        Indi(1, "Ann", "LEE", "F");
        Indi(2, "Bob", "ADAMS", "M");
    }
    // Closing and reopening the tree file makes NewRunOptions read the settings back from the
    // file.
    void Reopen() {
        tree.Close();
        tree.OpenTables(dir.File("tree.rwdb"));
    }
};

TEST_F(LastRunTest, ANewTreeHasNoStartPersonAndNoReportType) {
    // Unlike LoadStartPerson, the run options of a tree with no remembered run take no start
    // person, even though individuals exist.
    const HtmlOptions o = NewRunOptions(tree);
    EXPECT_EQ(o.StartRIN, 0); // never the first in name order
    EXPECT_EQ(o.StartName, "");
    EXPECT_EQ(o.RepType, ReportType::None);
}

TEST_F(LastRunTest, TheChoicesOfARunComeBackAfterCloseAndReopen) {
    HtmlOptions run = NewRunOptions(tree);
    ChooseReportType(run, ReportType::ModifiedRegister);
    Current(1);
    ChooseStartPerson(run, *tree.IndiTbl);
    run.DirName = "/srv/www/lee family";
    run.FilePrefix = "lee";
    run.FileExtension = "htm";
    run.IncludeDate = false;
    run.NewPage = true;
    run.OmitDates = true;
    run.AftYear = "1930";
    // RememberRun stores the flags as one setting, each name=0 or 1, separated by semicolons in a
    // fixed order.
    RememberRun(tree.Db(), run);
    EXPECT_EQ(db::ReadSetting(tree.Db(), "LastRun.Ticks"),
              "IncludeDate=0;GENDEXList=0;OmitDates=1;NewPage=1;GenSurnameList=0;InclNotes=0");
    Reopen();

    const HtmlOptions o = NewRunOptions(tree);
    EXPECT_EQ(o.RepType, ReportType::ModifiedRegister);
    EXPECT_EQ(o.StartRIN, 1);
    EXPECT_EQ(o.StartName, "Ann LEE");
    EXPECT_EQ(o.DirName, "/srv/www/lee family");
    EXPECT_EQ(o.FilePrefix, "lee");
    EXPECT_EQ(o.FileExtension, "htm");
    EXPECT_EQ(RunTicksText(o), RunTicksText(run));
    EXPECT_EQ(o.AftYear, "1930");
    // The title the program filled in comes back as filled in, so it still follows the
    // choices; a title typed over it would not.
    EXPECT_EQ(o.BannTitle, "Descendants of Ann LEE");
    EXPECT_EQ(o.FilledBannTitle, "Descendants of Ann LEE");
    // Because BannTitle still equals FilledBannTitle, a new report type refills it, so Descendants
    // becomes Ascendants for the Ahnentafel.
    HtmlOptions next = o;
    ChooseReportType(next, ReportType::Ahnentafel);
    EXPECT_EQ(next.BannTitle, "Ascendants of Ann LEE");

    // The CLI takes the start person alone: its flags say the rest.
    const HtmlOptions cli = NewRunOptions(tree, LastRunChoices::StartPerson);
    EXPECT_EQ(cli.StartRIN, 1);
    EXPECT_EQ(cli.RepType, ReportType::None);
    EXPECT_EQ(cli.FilePrefix, "");
}

TEST_F(LastRunTest, ARememberedStartPersonNoLongerInTheTreeIsNotTaken) {
    HtmlOptions run = NewRunOptions(tree);
    ChooseReportType(run, ReportType::Ahnentafel);
    Current(2);
    ChooseStartPerson(run, *tree.IndiTbl);
    RememberRun(tree.Db(), run);
    Current(2);
    // Deleting individual 2 after the run was remembered leaves a setting that points at a missing
    // record.
    tree.IndiTbl->Delete();
    Reopen();
    const HtmlOptions o = NewRunOptions(tree);
    EXPECT_EQ(o.RepType, ReportType::Ahnentafel);
    EXPECT_EQ(o.StartRIN, 0);
    EXPECT_EQ(o.StartName, "");
    EXPECT_EQ(RememberedStartRIN(tree.Db()), 2); // the chooser still opens near it
}

TEST_F(LastRunTest, ValuesTheOptionsCannotHoldAreLeftOut) {
    // Each setting holds a value the options cannot take: an unknown report name, a number
    // followed by other text, an exe extension, ticks with a value of 2 or with no value, and a
    // year in words.
    const std::pair<const char*, const char*> junk[] = {
        {"LastRun.Report", "pedigree"},   {"LastRun.StartRIN", "1; DROP"},
        {"LastRun.FileExtension", "exe"}, {"LastRun.Ticks", "NewPage=2;IncludeDate;GENDEXList=1"},
        {"LastRun.AftYear", "nineteen"},
    };
    for (const auto& [name, value] : junk) {
        db::WriteSetting(tree.Db(), name, value);
    }
    // Bad values fall back to the initial options one by one, while the well-formed GENDEXList=1
    // in the same ticks setting is still taken.
    const HtmlOptions o = NewRunOptions(tree);
    const HtmlOptions initial = InitialHtmlOptions();
    EXPECT_EQ(o.RepType, ReportType::None);
    EXPECT_EQ(o.StartRIN, 0);
    EXPECT_EQ(o.FileExtension, "html");
    EXPECT_EQ(o.NewPage, initial.NewPage);
    EXPECT_EQ(o.IncludeDate, initial.IncludeDate);
    EXPECT_TRUE(o.GENDEXList); // the one well-formed tick
    EXPECT_EQ(o.AftYear, initial.AftYear);
}

TEST_F(LastRunTest, ARunThatChoseTheSameAsTheLastLeavesTheFileAsItWas) {
    HtmlOptions run = NewRunOptions(tree);
    ChooseReportType(run, ReportType::FamilyGroupRecords);
    RememberRun(tree.Db(), run);
    tree.Close();
    // The file is read while the tree is closed, so its bytes can be compared after the second run
    // with the same choices.
    const std::string before = test::ReadFile(dir.File("tree.rwdb"));
    tree.OpenTables(dir.File("tree.rwdb"));
    RememberRun(tree.Db(), run);
    tree.Close();
    EXPECT_EQ(test::ReadFile(dir.File("tree.rwdb")), before);
    tree.OpenTables(dir.File("tree.rwdb"));
}
