// The options dialog on a real database: creation from the stored row, the report-type table,
// the reactions of its controls, the choosers, Apply, OK in both modes, Cancel and Help.
#include "gui/options/OptionsDialog.h"

#include "db/RecordSet.h"
#include "db/TreeSettings.h"
#include "gui/GuiTestSupport.h"
#include "options/ReportChoice.h"
#include "support/TreeFixture.h"
#include "text/HtmlColor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::test;
using Mode = rw::options::OptionsDialog::Mode;
using Outcome = rw::options::OptionsDialog::Outcome;

namespace {

QColor Rgb(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class OptionsDialogTest : public ::testing::Test, protected TestPlatform {
protected:
    OptionsDialogTest() {
        fx.Indi(1, "John", "Smith", "M");
        fx.Indi(2, "Ann", "Adams", "F", {{"Titl", "Dr."}});
        fx.Indi(3, "Mary", "Brown", "F");
    }

    // Writes one field of the stored Options row (before the dialog exists).
    void Store(const char* field, const db::Value& value) {
        db::RecordSet& row = *fx.tree.Options;
        row.MoveFirst();
        row.Edit();
        row.SetField(field, value);
        row.Update();
    }
    db::RecordSet& StoredRow() {
        fx.tree.Options->MoveFirst();
        return *fx.tree.Options;
    }

    // The dialog, created at first use as its owner creates it at first showing. Its
    // start-person button runs onBrowse in place of the database browser.
    options::OptionsDialog& Dialog() {
        if (!dialog_) {
            dialog_ = std::make_unique<options::OptionsDialog>(platform, fx.tree, live, [this] {
                ++browsed;
                if (onBrowse) {
                    onBrowse();
                }
            });
        }
        return *dialog_;
    }
    template <class W> W* Get(const char* name) {
        W* w = Dialog().findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    bool Enabled(const char* name) { return Get<QWidget>(name)->isEnabled(); }
    bool Ticked(const char* name) { return Get<QAbstractButton>(name)->isChecked(); }
    std::string TextOf(const char* name) {
        if (auto* edit = Dialog().findChild<QLineEdit*>(name)) {
            return edit->text().toStdString();
        }
        return Get<QLabel>(name)->text().toStdString();
    }
    void SetText(const char* name, const QString& text) { Get<QLineEdit>(name)->setText(text); }
    void Choose(const char* list, int index) { Get<QComboBox>(list)->setCurrentIndex(index); }
    void Press(const char* button) { Click(&Dialog(), button); }
    QColor Back(const char* name) { return Get<QWidget>(name)->palette().color(QPalette::Window); }
    QColor Fore(const char* name) {
        return Get<QWidget>(name)->palette().color(QPalette::WindowText);
    }
    // A browser's OK on rin, read through a record set of its own as the browser reads.
    void BrowserChooses(int rin) {
        auto indi = fx.tree.Db().OpenRecordSet("IndiTbl");
        indi->SetIndex("RIN");
        indi->Seek("=", {rin});
        ChooseStartPerson(live, *indi);
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const ShownMessage& m : prompter.messages) {
            out.push_back(m.title + ": " + m.text);
        }
        return out;
    }

    TreeFixture fx;
    HtmlOptions live;
    int browsed = 0;
    std::function<void()> onBrowse;

private:
    std::unique_ptr<options::OptionsDialog> dialog_;
};

TEST_F(OptionsDialogTest, CreationOnANewDatabase) {
    options::OptionsDialog& d = Dialog();
    EXPECT_EQ(d.objectName(), "Options");
    EXPECT_EQ(d.windowTitle(), "HTML Output Options");
    auto* tabs = Get<QTabWidget>("SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "&General");
    EXPECT_EQ(tabs->tabText(3), "&URL Information");
    auto* repType = Get<QComboBox>("RepType");
    ASSERT_EQ(repType->count(), 5);
    EXPECT_EQ(repType->itemText(0), "<none selected>");
    EXPECT_EQ(repType->itemText(4), "Ahnentafel List");
    EXPECT_EQ(repType->currentIndex(), 0);

    // No start person until the user chooses one: never the first in name order.
    EXPECT_EQ(TextOf("StartName"), "");
    EXPECT_EQ(live.StartRIN, 0);
    EXPECT_EQ(Get<QComboBox>("FileExtension")->currentText(), "html");
    EXPECT_EQ(TextOf("DirName"), std::filesystem::current_path().string());
    EXPECT_TRUE(Get<QLineEdit>("DirName")->hasSelectedText());
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    EXPECT_EQ(TextOf("AftYear"), std::to_string(static_cast<int>(today.year()) - 75));
    EXPECT_TRUE(Ticked("IncludeDate"));
    for (const char* off :
         {"ReportOptions", "FileMax", "Label3", "GenSurnameList", "GENDEXList", "NewPage",
          "BkgndFile", "BkgndChoose", "BannChoose", "URLFrame", "EMailFrame", "EMailChoose"}) {
        EXPECT_FALSE(Enabled(off)) << off;
    }
    EXPECT_TRUE(Enabled("BGChoose"));

    // Stored defaults: empty text boxes, "Text" choices, the colours in swatches and samples.
    for (const char* text : {"BannTitle", "BannFile", "BkgndFile", "HomeURL", "HomeText",
                             "HomeImage", "EMailAddress", "EMailText", "EMailImage"}) {
        EXPECT_EQ(TextOf(text), "") << text;
    }
    EXPECT_TRUE(Ticked("HomeTextSel"));
    EXPECT_FALSE(Ticked("HomeImageSel"));
    EXPECT_EQ(Back("BGSwatch"), Rgb(kWhite));
    EXPECT_EQ(Back("LKSwatch"), Rgb(kBlue));
    EXPECT_EQ(Back("ALSwatch"), Rgb(kRed));
    EXPECT_EQ(Back("VLSwatch"), Rgb(kMagenta));
    EXPECT_EQ(Fore("TXSample"), Rgb(kBlack));
    EXPECT_EQ(Fore("VLSample"), Rgb(kMagenta));
    EXPECT_EQ(Back("GNSample"), Rgb(kWhite));
    EXPECT_EQ(Get<QComboBox>("GNFont")->currentText(), "Normal");
    EXPECT_EQ(Get<QLabel>("GNFOntSample")->font().pointSize(), 8);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(OptionsDialogTest, CreationFromAStoredRow) {
    Store("UseTitle", 0);
    Store("BannTitle", "Old title"); // not shown: its flag is 0
    Store("UseBkgnd", 1);
    Store("BkgndFile", "paper.gif");
    Store("BGColor", 0x203040);
    Store("INFont", 3);
    Store("UseURLOption", 1);
    Store("HomeURL", "http://example.org");
    Store("UseEMailOption", 1);
    Store("EMailImageSel", true);
    Store("EMailTextSel", false);
    Store("EMailImage", "mail.gif");
    Dialog();

    EXPECT_EQ(TextOf("BannTitle"), "");
    EXPECT_EQ(TextOf("BTSample"), "");
    EXPECT_TRUE(Ticked("UseBkgnd"));
    EXPECT_EQ(TextOf("BkgndFile"), "paper.gif");
    EXPECT_TRUE(Enabled("BkgndFile"));
    EXPECT_TRUE(Enabled("BkgndChoose"));
    EXPECT_FALSE(Enabled("BGChoose"));
    // "Use Image" whitens the swatch and five samples; the name and heading samples keep the
    // stored page colour.
    EXPECT_EQ(Back("BGSwatch"), Rgb(kWhite));
    EXPECT_EQ(HtmlColor(live.BGColor), "#FFFFFF");
    EXPECT_EQ(live.StoredBGColor, 0x203040);
    for (const char* white : {"TXSample", "LKSample", "ALSample", "VLSample", "BTSample"}) {
        EXPECT_EQ(Back(white), Rgb(kWhite)) << white;
    }
    EXPECT_EQ(Back("INSample"), Rgb(0x203040));
    EXPECT_EQ(Back("GNSample"), Rgb(0x203040));
    EXPECT_EQ(Get<QComboBox>("INFont")->currentText(), "+3");
    EXPECT_EQ(Get<QLabel>("INFontSample")->font().pointSize(), 14);

    // The URL group: ticked enables all of it at once.
    EXPECT_EQ(TextOf("HomeURL"), "http://example.org");
    for (const char* on :
         {"URLFrame", "HomeTextSel", "HomeImageSel", "HomeText", "HomeImage", "HomeImageChoose"}) {
        EXPECT_TRUE(Enabled(on)) << on;
    }
    // The e-mail group: the image chooser follows the image choice, the image box stays off.
    EXPECT_TRUE(Ticked("EMailImageSel"));
    EXPECT_EQ(TextOf("EMailImage"), "mail.gif");
    EXPECT_TRUE(Enabled("EMailText"));
    EXPECT_TRUE(Enabled("EMailChoose"));
    EXPECT_FALSE(Enabled("EMailImage"));
}

TEST_F(OptionsDialogTest, ReportTypeTableRowByRow) {
    Dialog();
    BrowserChooses(2);
    const struct Row {
        int entry;
        const char* bannTitle;
        const char* prefix;
        const char* fileMax;
        std::vector<const char*> enabled;
        std::vector<const char*> disabled;
    } rows[] = {
        {1,
         "Descendants of Ann Adams",
         "dl",
         "",
         {"ReportOptions", "OmitDates", "StartName", "IndiBrowse", "BTFont", "BTChoose", "Frame1",
          "IncludeDate"},
         {"GenSurnameList", "GENDEXList", "NewPage", "FileMax", "Label3", "GNFont", "GNChoose",
          "InclNotes"}},
        {3,
         "Family Group Records for ",
         "fr",
         "10",
         {"ReportOptions", "OmitDates", "Label3", "FileMax", "GenSurnameList", "GENDEXList",
          "InclNotes", "BTFont", "BTChoose", "Frame1"},
         {"NewPage", "StartName", "IndiBrowse", "GNFont", "GNChoose"}},
        // Family group records show "All" in place of the start person, who stays for the
        // reports after them.
        {2,
         "Descendants of Ann Adams",
         "mr",
         "",
         {"ReportOptions", "OmitDates", "NewPage", "StartName", "IndiBrowse", "GNFont", "GNChoose",
          "InclNotes", "BTFont", "BTChoose", "Frame1"},
         {"FileMax", "GenSurnameList", "GENDEXList", "Label3"}},
        {4,
         "Ascendants of Ann Adams",
         "ah",
         "",
         {"ReportOptions", "OmitDates", "StartName", "IndiBrowse", "GNFont", "GNChoose", "BTFont",
          "BTChoose", "Frame1"},
         {"GenSurnameList", "GENDEXList", "NewPage", "FileMax", "Label3", "InclNotes"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        Choose("RepType", row.entry);
        EXPECT_EQ(live.RepType, static_cast<ReportType>(row.entry));
        EXPECT_EQ(TextOf("BannTitle"), row.bannTitle);
        EXPECT_EQ(live.BannTitle, row.bannTitle);
        EXPECT_EQ(TextOf("BTSample"), row.bannTitle);
        EXPECT_EQ(TextOf("FilePrefix"), row.prefix);
        EXPECT_EQ(TextOf("FileMax"), row.fileMax);
        EXPECT_EQ(live.FileMax, row.fileMax);
        for (const char* on : row.enabled) {
            EXPECT_TRUE(Enabled(on)) << on;
        }
        for (const char* off : row.disabled) {
            EXPECT_FALSE(Enabled(off)) << off;
        }
        if (row.entry == 3) {
            for (const char* tick : {"UseTitle", "GenSurnameList", "InclNotes"}) {
                EXPECT_TRUE(Ticked(tick)) << tick;
            }
            EXPECT_TRUE(live.UseTitle && live.GenSurnameList && live.InclNotes);
            EXPECT_EQ(TextOf("StartName"), "All");
        }
    }
    EXPECT_EQ(live.StartRIN, 2);

    // Entry 0 changes nothing but the report type; an unselected extension becomes "html".
    Choose("FileExtension", -1);
    EXPECT_EQ(live.FileExtension, "");
    Choose("RepType", 0);
    EXPECT_EQ(live.RepType, ReportType::None);
    EXPECT_EQ(TextOf("BannTitle"), "Ascendants of Ann Adams");
    EXPECT_EQ(TextOf("FilePrefix"), "ah");
    EXPECT_TRUE(Enabled("ReportOptions"));
    EXPECT_EQ(Get<QComboBox>("FileExtension")->currentText(), "html");
    EXPECT_EQ(live.FileExtension, "html");
}

// Every button, tick box and choice has an access key of its own among the controls shown
// with it: the tab's and the window's; so has every field whose caption marks one.
TEST_F(OptionsDialogTest, EveryControlHasAnAccessKeyOfItsOwn) {
    options::OptionsDialog& d = Dialog();
    auto* tabs = Get<QTabWidget>("SSTab1");
    const auto keyOf = [](const QString& caption) {
        const qsizetype at = caption.indexOf('&');
        return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
    };
    QString window;
    for (int i = 0; i < tabs->count(); ++i) {
        window += keyOf(tabs->tabText(i));
    }
    for (const char* button : {"Command1", "ApplyButton", "OkButton"}) {
        window += keyOf(Get<QPushButton>(button)->text());
    }
    for (int i = 0; i < tabs->count(); ++i) {
        QString used = window;
        for (QWidget* w : tabs->widget(i)->findChildren<QWidget*>()) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            auto* label = qobject_cast<QLabel*>(w);
            // A field's caption with a key of its own must not take one a button has.
            if (label != nullptr && label->buddy() != nullptr && label->text().contains('&')) {
                EXPECT_FALSE(used.contains(keyOf(label->text()))) << label->text().toStdString();
                used += keyOf(label->text());
                continue;
            }
            if (button == nullptr) {
                continue;
            }
            const QString caption = button->text();
            const QChar key = keyOf(caption);
            EXPECT_FALSE(key.isNull()) << caption.toStdString();
            EXPECT_FALSE(used.contains(key)) << caption.toStdString();
            used += key;
        }
    }
    OnNextModal([this](QWidget* dialog) {
        EXPECT_EQ(dialog->focusWidget(), Get<QComboBox>("RepType")); // the first field
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(d.ShowModal(Mode::Options), Outcome::Cancelled);
}

TEST_F(OptionsDialogTest, ATypedBannerTitleIsNeverReplaced) {
    Dialog();
    BrowserChooses(2);
    Choose("RepType", 1);
    EXPECT_EQ(TextOf("BannTitle"), "Descendants of Ann Adams");
    SetText("BannTitle", "The Adams Family");
    Choose("RepType", 4);
    BrowserChooses(3);
    Dialog().ShowLiveOptions();
    EXPECT_EQ(TextOf("BannTitle"), "The Adams Family");
    EXPECT_EQ(TextOf("StartName"), "Mary Brown");
    SetText("BannTitle", ""); // emptied: the program fills it in again
    Choose("RepType", 2);
    EXPECT_EQ(TextOf("BannTitle"), "Descendants of Mary Brown");
    BrowserChooses(2);
    EXPECT_EQ(live.BannTitle, "Descendants of Ann Adams"); // the browser names no title
}

TEST_F(OptionsDialogTest, UseImageOnOffRestoresTheStoredColour) {
    Store("BGColor", 0x102030);
    Dialog();
    colors.answers.push_back(0x00FF00);
    Press("BGChoose");
    ASSERT_EQ(colors.presets, std::vector<std::int32_t>{0x102030});
    EXPECT_EQ(HtmlColor(live.BGColor), "#00FF00");
    for (const char* sample :
         {"TXSample", "LKSample", "ALSample", "VLSample", "BTSample", "INSample", "GNSample"}) {
        EXPECT_EQ(Back(sample), Rgb(0x00FF00)) << sample;
    }

    Get<QCheckBox>("UseBkgnd")->setChecked(true);
    EXPECT_EQ(live.BGColor, kWhite);
    EXPECT_EQ(Back("BGSwatch"), Rgb(kWhite));
    EXPECT_EQ(Back("TXSample"), Rgb(kWhite));
    EXPECT_EQ(Back("INSample"), Rgb(0x00FF00)); // keeps its page colour
    EXPECT_FALSE(Enabled("BGChoose"));
    EXPECT_TRUE(Enabled("BkgndFile"));
    SetText("BkgndFile", "paper.gif");

    // Unticked: the stored colour, not the one chosen without Apply.
    Get<QCheckBox>("UseBkgnd")->setChecked(false);
    EXPECT_EQ(live.BGColor, 0x102030);
    EXPECT_EQ(HtmlColor(live.BGColor), "#302010");
    EXPECT_EQ(Back("BGSwatch"), Rgb(0x102030));
    EXPECT_EQ(Back("VLSample"), Rgb(0x102030));
    EXPECT_EQ(TextOf("BkgndFile"), "");
    EXPECT_EQ(live.BkgndFile, "");
    EXPECT_FALSE(Enabled("BkgndFile"));
    EXPECT_FALSE(Enabled("BkgndChoose"));
    EXPECT_TRUE(Enabled("BGChoose"));
}

TEST_F(OptionsDialogTest, ColourChoosersSetSwatchColourTextAndSample) {
    Choose("RepType", 2); // enables the heading colour button
    const struct {
        const char* button;
        const char* swatch;
        const char* sample;
        std::int32_t preset;
        std::int32_t HtmlOptions::*value;
    } rows[] = {
        {"FGChoose", "FGSwatch", "TXSample", kBlack, &HtmlOptions::FGColor},
        {"LKChoose", "LKSwatch", "LKSample", kBlue, &HtmlOptions::LKColor},
        {"ALChoose", "ALSwatch", "ALSample", kRed, &HtmlOptions::ALColor},
        {"VLChoose", "VLSwatch", "VLSample", kMagenta, &HtmlOptions::VLColor},
        {"BTChoose", "BTSwatch", "BTSample", kBlue, &HtmlOptions::BTColor},
        {"INChoose", "INSwatch", "INSample", kBlue, &HtmlOptions::INColor},
        {"GNChoose", "GNSwatch", "GNSample", kBlue, &HtmlOptions::GNColor},
    };
    std::int32_t answer = 0x010203;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        colors.presets.clear();
        colors.answers.push_back(answer);
        Press(row.button);
        EXPECT_EQ(colors.presets, std::vector<std::int32_t>{row.preset});
        EXPECT_EQ(live.*row.value, answer);
        EXPECT_EQ(Back(row.swatch), Rgb(answer));
        EXPECT_EQ(Fore(row.sample), Rgb(answer));
        EXPECT_EQ(Back(row.sample), Rgb(kWhite));
        answer += 0x010101;
    }
    EXPECT_EQ(HtmlColor(live.GNColor), "#090807");
    // A cancelled chooser gives back the preset: nothing changes.
    Press("GNChoose");
    EXPECT_EQ(live.GNColor, 0x070809);
}

TEST_F(OptionsDialogTest, ImageChoosersKeepTheFileNameWithoutItsFolder) {
    Dialog();
    Get<QCheckBox>("UseBanner")->setChecked(true);
    Get<QCheckBox>("UseBkgnd")->setChecked(true);
    Get<QCheckBox>("UseURLOption")->setChecked(true);
    Get<QRadioButton>("HomeImageSel")->click();
    Get<QCheckBox>("UseEMailOption")->setChecked(true);
    Get<QRadioButton>("EMailImageSel")->click();
    const struct {
        const char* button;
        const char* title;
        const char* text;
        std::string HtmlOptions::*value;
    } rows[] = {
        {"BannChoose", "Select Banner Image", "BannFile", &HtmlOptions::BannFile},
        {"BkgndChoose", "Select Background Image", "BkgndFile", &HtmlOptions::BkgndFile},
        {"HomeImageChoose", "Select Go To Home Page Image", "HomeImage", &HtmlOptions::HomeImage},
        {"EMailChoose", "Select Send E-Mail Image", "EMailImage", &HtmlOptions::EMailImage},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(Enabled(row.button));
        files.titles.clear();
        files.answers.push_back(fx.dir.File("pictures/top banner.gif"));
        Press(row.button);
        EXPECT_EQ(files.titles, std::vector<std::string>{row.title});
        EXPECT_EQ(TextOf(row.text), "top banner.gif");
        EXPECT_EQ(live.*row.value, "top banner.gif");
        files.answers.push_back(std::nullopt); // cancelled: the text stays
        Press(row.button);
        EXPECT_EQ(TextOf(row.text), "top banner.gif");
    }
}

TEST_F(OptionsDialogTest, ReactionsOfTheFormatAndUrlTabs) {
    Dialog();
    Get<QCheckBox>("UseBanner")->setChecked(true);
    EXPECT_TRUE(Enabled("BannChoose"));
    Get<QCheckBox>("UseBanner")->setChecked(false);
    EXPECT_FALSE(Enabled("BannChoose"));
    SetText("BannTitle", "The <b>Smiths</b>");
    EXPECT_EQ(TextOf("BTSample"), "The <b>Smiths</b>");

    for (auto [list, sample] :
         {std::pair{"BTFont", "BTFontSample"}, std::pair{"INFont", "INFontSample"},
          std::pair{"GNFont", "GNFOntSample"}}) {
        Choose(list, 4);
        EXPECT_EQ(Get<QLabel>(sample)->font().pointSize(), 16) << list;
    }
    EXPECT_EQ(live.BTFont + live.INFont + live.GNFont, 12);

    // Home link: the choice clears and disables the other box.
    Get<QCheckBox>("UseURLOption")->setChecked(true);
    SetText("HomeText", "my <home>");
    Get<QRadioButton>("HomeImageSel")->click();
    EXPECT_TRUE(live.HomeImageSel);
    EXPECT_FALSE(live.HomeTextSel);
    EXPECT_EQ(live.HomeText, "");
    EXPECT_FALSE(Enabled("HomeText"));
    EXPECT_TRUE(Enabled("HomeImage"));
    SetText("HomeImage", "home.gif");
    Get<QRadioButton>("HomeTextSel")->click();
    EXPECT_EQ(live.HomeImage, "");
    EXPECT_TRUE(Enabled("HomeText"));
    EXPECT_FALSE(Enabled("HomeImageChoose"));
    Get<QCheckBox>("UseURLOption")->setChecked(false);
    EXPECT_FALSE(Enabled("URLFrame"));
    EXPECT_FALSE(Get<QWidget>("HomeText")->isEnabledTo(Get<QWidget>("URLFrame")));

    // Mail link: ticking enables the text, never the image box; its chooser follows the choice.
    Get<QCheckBox>("UseEMailOption")->setChecked(true);
    Get<QRadioButton>("EMailImageSel")->click();
    EXPECT_TRUE(Enabled("EMailImage"));
    Get<QCheckBox>("UseEMailOption")->setChecked(false);
    auto* emailFrame = Get<QWidget>("EMailFrame");
    EXPECT_FALSE(emailFrame->isEnabled());
    for (const char* off :
         {"EMailTextSel", "EMailImageSel", "EMailText", "EMailImage", "EMailChoose"}) {
        EXPECT_FALSE(Get<QWidget>(off)->isEnabledTo(emailFrame)) << off;
    }
    Get<QCheckBox>("UseEMailOption")->setChecked(true);
    EXPECT_TRUE(Enabled("EMailText"));
    EXPECT_FALSE(Enabled("EMailImage"));
    EXPECT_TRUE(Enabled("EMailChoose"));
    Get<QRadioButton>("EMailTextSel")->click();
    EXPECT_FALSE(Enabled("EMailChoose"));
    EXPECT_TRUE(live.EMailTextSel);
}

TEST_F(OptionsDialogTest, ApplyWithAnEmptyBannerFileSavesNothing) {
    Dialog();
    Get<QCheckBox>("UseBanner")->setChecked(true);
    colors.answers.push_back(0x123456);
    Press("FGChoose");
    prompter.Expect("Banner Image File", "Missing File Name");
    Press("ApplyButton");
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0].text, "Missing File Name");
    EXPECT_EQ(prompter.messages[0].title, "Banner Image File");
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(StoredRow().Number("UseBanner"), 0);
    EXPECT_EQ(StoredRow().Number("FGColor"), kBlack);
    EXPECT_EQ(live.FGColor, 0x123456); // the user's values stay in the dialog
}

TEST_F(OptionsDialogTest, ApplySavesAndAnEmptiedTextIsStoredEmpty) {
    Store("UseTitle", 1);
    Store("BannTitle", "Smith Family");
    Store("BGColor", 0x102030);
    Dialog();
    EXPECT_EQ(TextOf("BannTitle"), "Smith Family");
    SetText("BannTitle", "");
    Get<QCheckBox>("UseTitle")->setChecked(false);
    colors.answers.push_back(0x445566);
    Press("LKChoose");
    Choose("GNFont", 2);
    Get<QCheckBox>("UseURLOption")->setChecked(true);
    SetText("HomeURL", "http://example.org/" + QString(5000, 'x')); // more than the field holds
    SetText("HomeText", "Back <home>");
    // Black text and the chosen links on the dark page are hard to read: said, and saved.
    prompter.Expect("Text Background/Foreground");
    prompter.Expect("Normal Links");
    Press("ApplyButton");
    EXPECT_EQ(prompter.messages.size(), 2U);
    prompter.messages.clear();

    db::RecordSet& row = StoredRow();
    EXPECT_TRUE(row.IsNull("BannTitle")); // cleared by the user, so cleared in the tree
    EXPECT_EQ(row.Number("UseTitle"), 0);
    EXPECT_EQ(row.Number("LKColor"), 0x445566);
    EXPECT_EQ(row.Number("GNFont"), 2);
    EXPECT_EQ(row.Number("UseURLOption"), 1);
    EXPECT_EQ(row.Text("HomeURL").size(), 4096U);
    EXPECT_EQ(row.Text("HomeText"), "Back <home>");
    EXPECT_EQ(live.BannTitle, ""); // the run still uses the emptied title

    // Saved with "Use Image" ticked, the white background is what the row holds from now on.
    Get<QCheckBox>("UseBkgnd")->setChecked(true);
    WriteFile(fx.dir.File("paper.gif"), "GIF89a");
    SetText("BkgndFile", QString::fromStdString(fx.dir.File("paper.gif")));
    Press("ApplyButton");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(StoredRow().Number("BGColor"), kWhite);
    Get<QCheckBox>("UseBkgnd")->setChecked(false);
    EXPECT_EQ(live.BGColor, kWhite);
}

TEST_F(OptionsDialogTest, KeptBetweenShowingsInCloseMode) {
    options::OptionsDialog& d = Dialog();
    Choose("RepType", 1);
    OnNextModal([this](QWidget* shown) {
        EXPECT_EQ(shown, &Dialog());
        EXPECT_EQ(Get<QPushButton>("OkButton")->text(), "&Close");
        SetText("FilePrefix", "abc");
        Get<QTabWidget>("SSTab1")->setCurrentIndex(2);
        Press("OkButton");
    });
    EXPECT_EQ(d.ShowModal(Mode::Options), Outcome::Accepted);
    EXPECT_FALSE(d.isVisible());

    // Shown again: as left, with the start person the database browser chose meanwhile. A
    // failed option check keeps it open with the values untouched.
    BrowserChooses(3);
    OnNextModal([this](QWidget*) {
        EXPECT_EQ(TextOf("FilePrefix"), "abc");
        EXPECT_EQ(TextOf("StartName"), "Mary Brown");
        EXPECT_EQ(TextOf("BannTitle"), "Descendants of Mary Brown");
        EXPECT_EQ(Get<QTabWidget>("SSTab1")->currentIndex(), 2);
        Get<QCheckBox>("UseBanner")->setChecked(true);
        prompter.Expect("Banner Image File", "Missing File Name");
        Press("OkButton");
        EXPECT_TRUE(Dialog().isVisible());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Banner Image File: Missing File Name"});
        Get<QCheckBox>("UseBanner")->setChecked(false);
        Press("OkButton");
    });
    EXPECT_EQ(d.ShowModal(Mode::Options), Outcome::Accepted);
    EXPECT_EQ(live.FilePrefix, "abc");
    EXPECT_EQ(StoredRow().Number("UseBanner"), 0); // nothing saved without Apply
}

TEST_F(OptionsDialogTest, RunTakesTheChosenStartPerson) {
    options::OptionsDialog& d = Dialog();
    std::filesystem::create_directories(fx.OutDir());
    onBrowse = [&] {
        EXPECT_FALSE(d.isVisible()); // the browser takes the dialog's place
        BrowserChooses(3);
        OnNextModal([this](QWidget*) {
            EXPECT_EQ(TextOf("StartName"), "Mary Brown");
            EXPECT_EQ(TextOf("BannTitle"), "Ascendants of Mary Brown");
            Press("OkButton");
        });
    };
    OnNextModal([this](QWidget*) {
        prompter.Expect("Choose Person", "Choose a Report Type First");
        Press("IndiBrowse"); // no report type yet
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Choose Person: Choose a Report Type First"});
        EXPECT_EQ(browsed, 0);
        Choose("RepType", 4);
        SetText("DirName", QString::fromStdString(fx.OutDir()));
        SetText("FilePrefix", "Anc2");
        Press("IndiBrowse");
    });
    EXPECT_EQ(d.ShowModal(Mode::Run), Outcome::Accepted);
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(live.StartRIN, 3);
    EXPECT_EQ(TextOf("FilePrefix"), "anc2"); // the run checks lower-case it
    EXPECT_EQ(prompter.messages.size(), 1U);
}

// Run never starts from someone the user did not choose: without a start person in the tree
// it says "Select an Individual" and the chooser takes the dialog's place; the dialog comes
// back with the person chosen there, and Run then runs.
TEST_F(OptionsDialogTest, RunWithoutAStartPersonSaysSoAndOpensTheChooser) {
    options::OptionsDialog& d = Dialog();
    BrowserChooses(2); // the start person, deleted after the user chose them
    fx.Current(2);
    fx.tree.IndiTbl->Delete();
    std::filesystem::create_directories(fx.OutDir());
    onBrowse = [&] {
        EXPECT_FALSE(d.isVisible());
        BrowserChooses(3);
        OnNextModal([this](QWidget*) {
            EXPECT_EQ(TextOf("StartName"), "Mary Brown");
            EXPECT_EQ(TextOf("BannTitle"), "Descendants of Mary Brown");
            Press("OkButton");
        });
    };
    OnNextModal([this](QWidget*) {
        Choose("RepType", 1);
        SetText("DirName", QString::fromStdString(fx.OutDir()));
        prompter.Expect("Choose Individual", "Select an Individual");
        Press("OkButton");
        EXPECT_FALSE(Dialog().isVisible()); // the chooser is shown in its place
    });
    EXPECT_EQ(d.ShowModal(Mode::Run), Outcome::Accepted);
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(live.StartRIN, 3);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Choose Individual: Select an Individual"});
}

TEST_F(OptionsDialogTest, EmptyTreeHasNoStartPerson) {
    TreeFixture empty;
    int chooserShown = 0;
    options::OptionsDialog d(platform, empty.tree, live, [&] {
        ++chooserShown; // the chooser of an empty tree has nobody to offer: closed at once
        OnNextModal([&](QWidget*) {
            // Family group records need no start person.
            d.findChild<QComboBox*>("RepType")->setCurrentIndex(3);
            Click(&d, "OkButton");
        });
    });
    EXPECT_EQ(d.findChild<QLabel*>("StartName")->text(), "");
    EXPECT_EQ(live.StartRIN, 0);
    d.findChild<QComboBox*>("RepType")->setCurrentIndex(1);
    d.findChild<QLineEdit*>("DirName")->setText(QString::fromStdString(empty.OutDir()));
    prompter.Expect("Choose Individual", "Select an Individual");
    OnNextModal([&](QWidget*) { Click(&d, "OkButton"); });
    EXPECT_EQ(d.ShowModal(Mode::Run), Outcome::Accepted);
    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Choose Individual: Select an Individual"});
    EXPECT_EQ(live.StartRIN, 0);
}

// Cancel takes back the report type and the start person chosen since: the start person goes
// back to the one the tree's last run used, or to none, never to the first in some order.
TEST_F(OptionsDialogTest, CancelResetsReportTypeAndStartPerson) {
    options::OptionsDialog& d = Dialog();
    onBrowse = [this] { BrowserChooses(3); };
    Choose("RepType", 1);
    Press("IndiBrowse"); // not shown: the browser runs at once
    EXPECT_EQ(TextOf("StartName"), "Mary Brown");
    SetText("FilePrefix", "xy");
    Press("CancelButton");
    EXPECT_EQ(live.RepType, ReportType::None);
    EXPECT_EQ(Get<QComboBox>("RepType")->currentIndex(), 0);
    EXPECT_EQ(TextOf("StartName"), "");
    EXPECT_EQ(live.StartRIN, 0);
    EXPECT_EQ(TextOf("FilePrefix"), "xy"); // other edits stay

    // The close box is Cancel too, so a "Run" cannot start from it. The tree remembers the
    // start person of its last run: that one comes back.
    db::WriteSetting(fx.tree.Db(), "LastRun.StartRIN", "1");
    BrowserChooses(3);
    Choose("RepType", 3);
    OnNextModal([&](QWidget*) { d.close(); });
    EXPECT_EQ(d.ShowModal(Mode::Run), Outcome::Cancelled);
    EXPECT_EQ(live.RepType, ReportType::None);
    EXPECT_EQ(TextOf("StartName"), "John Smith");
    EXPECT_EQ(live.StartRIN, 1);
}

TEST_F(OptionsDialogTest, HelpShowsTheTopicOfTheTabInFront) {
    auto* tabs = Get<QTabWidget>("SSTab1");
    for (int tab = 0; tab < 4; ++tab) {
        tabs->setCurrentIndex(tab);
        Press("Command1");
    }
    EXPECT_EQ(help.calls,
              (std::vector<std::string>{"topic 100", "topic 110", "topic 120", "topic 130"}));
}

TEST_F(OptionsDialogTest, OutputFolderFromTheFolderDialogOrCreatedWhenTyped) {
    Dialog();
    const std::string out = std::filesystem::canonical(fx.dir.Path()).string() + "/out";
    std::filesystem::create_directories(out);
    files.directoryAnswers = {out, std::nullopt};
    Press("DirBrowse");
    Press("DirBrowse");                           // cancelled: the folder chosen before stays
    EXPECT_EQ(files.directoryStarts.back(), out); // opened at the last output folder
    EXPECT_EQ(TextOf("DirName"), out);
    EXPECT_EQ(live.DirName, out);

    // A typed folder that does not exist is offered to be created before the run.
    const std::string typed = out + "/new pages/2026";
    OnNextModal([&](QWidget*) {
        Choose("RepType", 3);
        SetText("DirName", QString::fromStdString(typed));
        prompter.Answer(false);
        Press("OkButton"); // No: the run checks name the folder
        EXPECT_FALSE(std::filesystem::exists(typed));
        prompter.Answer(true);
        Press("OkButton");
    });
    prompter.Expect("Directory Path", "Invalid Path for HTML Code");
    EXPECT_EQ(Dialog().ShowModal(Mode::Run), Outcome::Accepted);
    EXPECT_TRUE(std::filesystem::is_directory(typed));
    const std::string question =
        "Create In Directory: The folder " + typed + " does not exist. Create it?";
    EXPECT_EQ(prompter.questions, (std::vector<std::string>{question, question}));
}

TEST_F(OptionsDialogTest, AnotherTreeOpenedGivesTheStartPersonOfItsLastRun) {
    options::OptionsDialog& d = Dialog();
    Choose("RepType", 1);
    SetText("FilePrefix", "keep");
    TreeFixture other;
    other.Indi(7, "Zoe", "Young", "F");
    db::WriteSetting(other.tree.Db(), "LastRun.StartRIN", "7"); // its last run started there
    const std::string path = other.tree.DatabasePath;
    other.tree.Close();
    fx.tree.Close();
    fx.tree.OpenTables(path);
    OnNextModal([this](QWidget*) { Press("OkButton"); });
    d.ShowModal(Mode::Options);
    EXPECT_EQ(TextOf("StartName"), "Zoe Young");
    EXPECT_EQ(live.StartRIN, 7);
    EXPECT_EQ(live.RepType, ReportType::None);
    EXPECT_EQ(TextOf("FilePrefix"), "keep");
}

} // namespace
