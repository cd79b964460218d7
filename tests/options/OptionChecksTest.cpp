// The option checks and run checks: which messages one press shows, in which order.
#include "options/OptionChecks.h"

#include "options/ColorContrast.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace rw;

namespace {

// Turns each shown message into "title: text" and requires every one of them to carry the
// exclamation icon, so a message shown with any other icon fails the test.
std::vector<std::string> Messages(const test::ScriptedPrompter& p) {
    std::vector<std::string> all;
    for (const auto& m : p.messages) {
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        all.push_back(m.title + ": " + m.text);
    }
    return all;
}

using Lines = std::vector<std::string>;

// Declares each "title: text" line as the next message p must show.
void ExpectLines(test::ScriptedPrompter& p, const Lines& lines) {
    for (const std::string& line : lines) {
        // Splits at the first ": ", so the title is taken to contain none.
        const auto colon = line.find(": ");
        p.Expect(line.substr(0, colon), line.substr(colon + 2));
    }
}

// Each case starts from default options and lists every message in its order; OptionsValid must
// pass exactly when none is expected.
TEST(OptionsValid, ShowsEveryFailedCheckInOrder) {
    test::TempDir dir;
    const std::string image = dir.File("home.gif");
    test::WriteFile(image, "GIF89a");
    const struct {
        const char* what;
        std::function<void(HtmlOptions&)> set;
        Lines expected;
    } cases[] = {
        {"defaults pass", [](HtmlOptions&) {}, {}},
        {"background without name, URL without address",
         [](HtmlOptions& o) {
             // Two groups fail at once and both messages are shown, background first; with link
             // text not chosen, no link-text message follows.
             o.UseBkgnd = true;
             o.UseURLOption = true;
             o.HomeTextSel = false;
         },
         {"Backgound Image File: Missing File Name", "URL: Missing URL"}},
        {"missing banner file",
         [](HtmlOptions& o) {
             o.UseBanner = true;
             o.BannFile = "no-such-banner.gif";
         },
         {"Banner Image File: File Not Found"}},
        {"title without text",
         [](HtmlOptions& o) { o.UseTitle = true; },
         {"Banner Image File: Missing Banner Title"}},
        {"URL empty with image chosen: only the URL",
         [](HtmlOptions& o) {
             // With the image chosen instead of text, only the missing URL is reported.
             o.UseURLOption = true;
             o.HomeImageSel = true;
             o.HomeTextSel = false;
         },
         {"URL: Missing URL"}},
        {"URL empty with text chosen: URL, then text",
         [](HtmlOptions& o) { o.UseURLOption = true; },
         {"URL: Missing URL", "Home Link Text: Missing Text"}},
        {"link text without marks",
         [](HtmlOptions& o) {
             o.UseURLOption = true;
             o.HomeURL = "https://example.org/";
             // Only the closing mark > is present, which fails; a later case shows that both marks
             // in either order pass.
             o.HomeText = "Back home>";
         },
         {"Home Link Text: Link Not Specified"}},
        {"link marks in any order pass, an existing image passes",
         [&](HtmlOptions& o) {
             o.UseURLOption = true;
             o.HomeURL = "https://example.org/";
             o.HomeText = "Go >home< now";
             o.UseBkgnd = true;
             o.BkgndFile = image;
         },
         {}},
        {"a home address with a scheme that runs script",
         [](HtmlOptions& o) {
             o.UseURLOption = true;
             // Only http and https schemes are taken, so a javascript: address with extra quoted
             // text is refused as a whole.
             o.HomeURL = "javascript:alert(1)' onmouseover='alert(2)";
             o.HomeText = "<Home>";
         },
         {"Home Page URL: the address must start with http:// or https://"}},
        {"blanks and letter case do not hide a scheme",
         [](HtmlOptions& o) {
             o.UseURLOption = true;
             // Leading blanks, a tab inside the scheme and mixed case still lead to refusal.
             o.HomeURL = " Java\tScript:alert(1)";
             o.HomeText = "<Home>";
         },
         {"Home Page URL: the address must start with http:// or https://"}},
        {"data: and other schemes are refused",
         [](HtmlOptions& o) {
             o.UseURLOption = true;
             o.HomeURL = "data:text/html,<script>alert(1)</script>";
             o.HomeText = "<Home>";
         },
         {"Home Page URL: the address must start with http:// or https://"}},
        {"http, https and relative addresses pass",
         [](HtmlOptions& o) {
             o.UseURLOption = true;
             // Upper-case HTTP passes, as does an e-mail address containing an apostrophe.
             o.HomeURL = "HTTP://example.org/?a=1&b=2";
             o.HomeText = "<Home>";
             o.UseEMailOption = true;
             o.EMailAddress = "o'brien@example.com";
             o.EMailText = "<Write>";
             // Each other address is checked on a copy with a prompter expecting no message, so
             // the case's own options keep the HTTP address for the outer check.
             for (const char* address : {"https://example.org/", "../index.html", "family/"}) {
                 HtmlOptions other = o;
                 other.HomeURL = address;
                 test::ScriptedPrompter quiet;
                 EXPECT_TRUE(OptionsValid(other, quiet)) << address;
             }
         },
         {}},
        {"e-mail group",
         [](HtmlOptions& o) {
             o.UseEMailOption = true;
             // The address is missing and the text has no link marks, which gives two messages in
             // that order.
             o.EMailText = "write to me";
         },
         {"E-Mail Address: Missing E-Mail Address", "EMail Link Text: Link Not Specified"}},
        {"e-mail image",
         [](HtmlOptions& o) {
             o.UseEMailOption = true;
             o.EMailAddress = "ann@example.org";
             // Choosing an image for the e-mail link requires its file name.
             o.EMailImageSel = true;
             o.EMailTextSel = false;
         },
         {"EMail Image File: Missing File Name"}},
    };
    for (const auto& c : cases) {
        HtmlOptions o;
        c.set(o);
        test::ScriptedPrompter p;
        ExpectLines(p, c.expected);
        EXPECT_EQ(OptionsValid(o, p), c.expected.empty()) << c.what;
        EXPECT_EQ(Messages(p), c.expected) << c.what;
    }
}

TEST(RunChecks, PrefixReportStartPersonAndDirectory) {
    test::TempDir dir;
    const struct {
        const char* what;
        std::function<void(HtmlOptions&)> set;
        Lines expected;
    } cases[] = {
        {"a good run", [](HtmlOptions&) {}, {}},
        {"empty prefix shows the prefix message twice",
         [](HtmlOptions& o) { o.FilePrefix = ""; },
         {"File Prefix: Invalid File Prefix", "File Prefix: Invalid File Prefix"}},
        {"leading space",
         [](HtmlOptions& o) { o.FilePrefix = " fr"; },
         {"File Prefix: Invalid File Prefix"}},
        {"hyphen, shown once",
         [](HtmlOptions& o) { o.FilePrefix = "f-r-x"; },
         {"File Prefix: Invalid File Prefix"}},
        {"underscore",
         [](HtmlOptions& o) { o.FilePrefix = "f_"; },
         {"File Prefix: Invalid File Prefix"}},
        {"no extension skips the letter checks",
         [](HtmlOptions& o) {
             o.FileExtension = "";
             o.FilePrefix = "1x";
         },
         {"File Extension: Select a file Extension"}},
        {"no start person",
         [](HtmlOptions& o) {
             // An Ahnentafel without a start name fails, while family group records in the next
             // case do not.
             o.RepType = ReportType::Ahnentafel;
             o.StartName = "";
         },
         {"Choose Individual: Select an Individual"}},
        {"family group records need no start person",
         [](HtmlOptions& o) {
             o.RepType = ReportType::FamilyGroupRecords;
             o.StartName = "";
         },
         {}},
        {"no report type: the directory is not examined",
         [](HtmlOptions& o) {
             // Without a report type, the missing folder is not reported, only the report type.
             o.RepType = ReportType::None;
             o.DirName = "/no/such/dir";
         },
         {"Report Type: Select a Report Type"}},
        {"missing directory",
         [](HtmlOptions& o) { o.DirName = "/no/such/dir"; },
         {"Directory Path: Invalid Path for HTML Code"}},
        {"any year text passes", [](HtmlOptions& o) { o.AftYear = "soon"; }, {}},
    };
    for (const auto& c : cases) {
        HtmlOptions o;
        // Each case changes one thing in options that pass: prefix Ab1, a descendancy list, a
        // start name and an existing folder.
        o.FilePrefix = "Ab1";
        o.RepType = ReportType::DescendancyList;
        o.StartName = "John SMITH";
        o.DirName = dir.Path().string();
        c.set(o);
        test::ScriptedPrompter p;
        ExpectLines(p, c.expected);
        // RunChecks must return true exactly when no message is expected, and a passing run also
        // changes o itself.
        EXPECT_EQ(RunChecks(o, p), c.expected.empty()) << c.what;
        EXPECT_EQ(Messages(p), c.expected) << c.what;
        if (c.expected.empty()) {
            EXPECT_EQ(o.FilePrefix, "ab1") << c.what; // lower-cased by the checks
        }
    }
}

} // namespace

TEST(ContrastRatio, MeasuresLuminanceContrastOfStoredColours) {
    // The ratio is the same in both orders and runs from 1 for equal colours to 21 for black on
    // white.
    EXPECT_DOUBLE_EQ(*ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(*ContrastRatio(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(*ContrastRatio(0x336699, 0x336699), 1.0);
    // Grey #767676 is the lightest grey that reads on white, #777777 just misses it.
    EXPECT_GE(*ContrastRatio(0x767676, kWhite), kReadableContrast);
    EXPECT_LT(*ContrastRatio(0x777777, kWhite), kReadableContrast);
    // The channels are stored red first: pure blue and pure red differ greatly on white.
    EXPECT_EQ(ContrastText(*ContrastRatio(kBlue, kWhite)), "8.5:1");
    EXPECT_EQ(ContrastText(*ContrastRatio(kRed, kWhite)), "3.9:1");
    EXPECT_EQ(ContrastText(4.4999), "4.4:1"); // never rounded up to the readable ratio
    // -1 and 0x1000000, one past the largest 24-bit value, give no ratio.
    EXPECT_FALSE(ContrastRatio(-1, kWhite));
    EXPECT_FALSE(ContrastRatio(kBlack, 0x1000000));
}

// Contrast below the readable ratio adds a warning, but OptionsValid still passes unless a real
// check fails.
TEST(OptionsValid, WarnsAboutHardToReadColoursWithoutFailing) {
    const std::string text = "Text Background/Foreground: The text color on the background "
                             "color has a contrast ratio of ";
    const std::string textEnd = ", below the 4.5:1 that keeps text readable for everyone. The "
                                "pages will use the colors as chosen.";
    const std::string links = "Normal Links: The link color on the background color has a "
                              "contrast ratio of ";
    const std::string linksEnd = ", below the 4.5:1 that keeps links readable for everyone. The "
                                 "pages will use the colors as chosen.";
    // Ratios in the messages are cut to one decimal, as ContrastText does, so 0x777777 on white
    // shows 4.4:1.
    const struct {
        const char* what;
        std::function<void(HtmlOptions&)> set;
        Lines expected;
        bool valid;
    } cases[] = {
        {"grey text just readable", [](HtmlOptions& o) { o.FGColor = 0x767676; }, {}, true},
        {"grey text just too light",
         [](HtmlOptions& o) { o.FGColor = 0x777777; },
         {text + "4.4:1" + textEnd},
         true},
        {"yellow links on white",
         [](HtmlOptions& o) { o.LKColor = 0x00FFFF; },
         {links + "1.0:1" + linksEnd},
         true},
        {"a dark background: text, then links",
         [](HtmlOptions& o) { o.BGColor = 0x302010; },
         {text + "1.2:1" + textEnd, links + "1.9:1" + linksEnd},
         true},
        {"a failed check is said alone",
         [](HtmlOptions& o) {
             // A failing check suppresses the contrast warnings this dark background would
             // otherwise give, and OptionsValid fails.
             o.BGColor = 0x302010;
             o.UseTitle = true;
         },
         {"Banner Image File: Missing Banner Title"},
         false},
        {"a value that is no colour is not measured",
         [](HtmlOptions& o) { o.BGColor = -1; },
         {},
         true},
    };
    // Each case is checked twice, first with warnings and then with ContrastWarnings::Skip, where
    // only failures may be shown.
    for (const auto& c : cases) {
        HtmlOptions o;
        c.set(o);
        test::ScriptedPrompter p;
        ExpectLines(p, c.expected);
        EXPECT_EQ(OptionsValid(o, p), c.valid) << c.what;
        EXPECT_EQ(Messages(p), c.expected) << c.what;
        test::ScriptedPrompter quiet; // the report run's second check: failures only
        // Warnings are expected only in the first pass, so a valid case expects nothing once they
        // are skipped.
        const Lines failures = c.valid ? Lines{} : c.expected;
        ExpectLines(quiet, failures);
        EXPECT_EQ(OptionsValid(o, quiet, ContrastWarnings::Skip), c.valid) << c.what;
        EXPECT_EQ(Messages(quiet), failures) << c.what;
    }
}
