// The stored options row and the live options: initial values, load and save rules.
#include "options/OptionsRecord.h"

#include "db/TreeDatabase.h"
#include "support/TestSupport.h"
#include "text/HtmlColor.h"

#include <gtest/gtest.h>

using namespace rw;

namespace {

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
    const HtmlOptions o = InitialHtmlOptions(2024, "/home/ann/pages");
    EXPECT_EQ(o.AftYear, "1949");
    EXPECT_EQ(o.DirName, "/home/ann/pages");
    EXPECT_EQ(o.FileExtension, "html");
    EXPECT_TRUE(o.IncludeDate);
    EXPECT_FALSE(o.GENDEXList || o.OmitDates || o.NewPage || o.GenSurnameList);
    EXPECT_EQ(o.RepType, ReportType::None);
    EXPECT_EQ(o.FilePrefix, "");
    EXPECT_EQ(o.FileMax, "");
    EXPECT_EQ(HtmlColor(o.BGColor), "#FFFFFF");
    EXPECT_EQ(HtmlColor(o.LKColor), "#0000FF");
    EXPECT_EQ(HtmlColor(o.ALColor), "#FF0000");
    EXPECT_EQ(HtmlColor(o.VLColor), "#FF00FF");
}

TEST_F(OptionsRecordTest, NewDatabaseLoadsAsTheDefaults) {
    HtmlOptions live = InitialHtmlOptions(2026, "/tmp");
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
    SaveOptions(live, *tree.Options);

    live.UseEMailOption = true;
    live.EMailAddress = "ann@example.org";
    SaveOptions(live, *tree.Options);
    live.EMailAddress.clear(); // emptied in the dialog: the stored address goes too
    live.InclNotes = true;
    SaveOptions(live, *tree.Options);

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
    EXPECT_TRUE(tree.Options->IsNull("EMailText"));
}

TEST_F(OptionsRecordTest, UseImageWhitensAndRestoresTheStoredBackground) {
    db::RecordSet& o = *tree.Options;
    o.Edit();
    o.SetField("BGColor", 0x336699);
    o.Update();
    HtmlOptions live;
    LoadOptions(o, live);
    live.SetUseBkgnd(true);
    EXPECT_EQ(HtmlColor(live.BGColor), "#FFFFFF");
    live.SetUseBkgnd(false);
    EXPECT_EQ(live.BGColor, 0x336699);
}

TEST_F(OptionsRecordTest, StartPersonIsTheFirstInNameOrder) {
    HtmlOptions live;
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
    LoadStartPerson(*tree.IndiTbl, live);
    EXPECT_EQ(live.StartName, "Ann BAKER, Lady");
    EXPECT_EQ(live.StartRIN, 2);
}

} // namespace
