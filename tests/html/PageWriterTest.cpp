// The page writer: colour texts, line rules, head and footer lines, page names and grouping.
#include "html/PageWriter.h"

#include "support/TreeFixture.h"
#include "text/HtmlColor.h"
#include "text/HtmlText.h"

#include <gtest/gtest.h>

using namespace rw;
using namespace rw::html;
using Lines = std::vector<std::string>;

namespace {

TEST(HtmlColor, Cases) {
    // The integer holds red in its low byte. 66303 is 0x0102FF, giving #FF0201, and 4863 is
    // 0x12FF, giving #FF1200. Any value outside 0 to 16777215 gives an empty text.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "#000000"},     {255, "#FF0000"}, {65280, "#00FF00"}, {255 * 65536, "#0000FF"},
        {66303, "#FF0201"}, {10, "#0A0000"},  {4863, "#FF1200"},  {16777215, "#FFFFFF"},
        {16777216, ""},     {-1, ""}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(HtmlColor(value), text) << value;
    }
}

TEST(HtmlText, EscapesMarkupAndWritesAscii) {
    EXPECT_EQ(text::EscapeHtml("<script>alert('x') & \"y\"</script>"),
              "&lt;script&gt;alert(&#39;x&#39;) &amp; &quot;y&quot;&lt;/script&gt;");
    std::string out;
    // Each non-ASCII character becomes a decimal reference: ü is &#252; and the emoji is
    // &#128512;. The malformed 0xFF byte becomes &#65533;, the replacement character.
    text::AppendAscii(out, "Müller – Øster 😀 \xff!");
    EXPECT_EQ(out, "M&#252;ller &#8211; &#216;ster &#128512; &#65533;!");
}

TEST(LinkText, SplitsAtTheMarks) {
    // The text between the < and > marks becomes the link; the text on either side is kept as it
    // stands.
    const auto t = SplitLinkText("Back to <my home page> please");
    EXPECT_EQ(t.before, "Back to ");
    EXPECT_EQ(t.link, "my home page");
    EXPECT_EQ(t.after, " please");
    const auto reversed = SplitLinkText("a>b<c");
    EXPECT_EQ(reversed.before, "a>b");
    EXPECT_EQ(reversed.link, "");
    EXPECT_EQ(reversed.after, "b<c");
}

class PageWriterTest : public ::testing::Test {
protected:
    // Each call builds a fresh writer with a fixed date, opens p0001.html, runs the body, closes
    // the page and returns the page's lines. Options changed between calls therefore take effect
    // on the next Write.
    Lines Write(const std::function<void(PageWriter&)>& body) {
        PageWriter w(o, "Saturday, December 12, 2026");
        w.cHead = "Family Group Records";
        w.ReportTitle = "The Müller Family";
        w.OpenPage("p0001.html");
        body(w);
        w.ClosePage();
        return test::PageLines(dir.File("p0001.html"));
    }
    void SetUp() override {
        // The prefix carries spaces on both sides; the page names built from it, such as
        // p0001.html, show that they are trimmed.
        o.DirName = dir.Path().string();
        o.FilePrefix = " p ";
    }
    test::TempDir dir;
    HtmlOptions o;
};

TEST_F(PageWriterTest, HeadWithColoursOrBackgroundBannerAndTitle) {
    // These seven lines open every page, whatever the colour, banner and title options are.
    const Lines common = {"<!-- This document created by Rootweave v1.3c-->",
                          "<!-- DOCTYPE HTML PUBLIC -//W3//DTD HTML 3.2//EN-->",
                          "<HTML>",
                          "<HEAD>",
                          " <TITLE>Family Group Records</TITLE>",
                          "<META NAME='keywords' CONTENT='Rootweave, GEDCOM to HTML, Genealogy, "
                          "Quillhaven'>",
                          "</HEAD>"};
    Lines expected = common;
    expected.push_back(
        "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#0000FF ALINK=#FF0000 VLINK=#FF00FF>");
    EXPECT_EQ(Write([](PageWriter& w) { w.HtmlHead(); }), expected);

    // Setting BkgndFile puts a BACKGROUND attribute in the BODY tag where BGCOLOR stood, while the
    // text and link colours stay.
    o.BkgndFile = "back.gif";
    o.UseBanner = true;
    o.BannFile = "banner.jpg";
    o.UseTitle = true;
    o.BTColor = 0x800000; // navy: blue 0x80
    expected = common;
    expected.insert(expected.end(),
                    {"<BODY BACKGROUND='back.gif' TEXT=#000000 LINK=#0000FF ALINK=#FF0000 "
                     "VLINK=#FF00FF>",
                     "<CENTER><IMG SRC='banner.jpg'></CENTER>", "<BR>",
                     "<CENTER><FONT COLOR=#000080>The M&#252;ller Family</FONT></CENTER>", "<HR>"});
    EXPECT_EQ(Write([](PageWriter& w) { w.HtmlHead(); }), expected);

    o.BTFont = 3;
    const Lines withSize = Write([](PageWriter& w) { w.HtmlHead(); });
    // Index 10 is the title line: the seven common lines come first, then BODY, the banner IMG and
    // the BR.
    EXPECT_EQ(withSize[10],
              "<CENTER><FONT SIZE='+3' COLOR=#000080>The M&#252;ller Family</FONT></CENTER>");
}

TEST_F(PageWriterTest, FooterLinksDateAndCredit) {
    const Lines credit = {"<CENTER><I>This HTML page created with <A "
                          "HREF='https://rootweave.org/'>Rootweave</A> v1.3c",
                          "</I></CENTER>", "</BODY>", "</HTML>"};
    // When the date is included, its line repeats the date text given to the writer's constructor.
    Lines expected = {"<HR><BR>", "<CENTER>Last Updated Saturday, December 12, 2026</CENTER>",
                      "<BR><BR>"};
    expected.insert(expected.end(), credit.begin(), credit.end());
    EXPECT_EQ(Write([](PageWriter& w) { w.HtmlFoot(); }), expected);

    o.IncludeDate = false;
    o.UseURLOption = true;
    o.HomeURL = " https://example.org/ann ";
    o.HomeText = "Back to <Ann's page> now";
    o.UseEMailOption = true;
    o.EMailAddress = "ann@example.org";
    o.EMailImageSel = true;
    o.EMailTextSel = false;
    // The image name loses its leading space but keeps its trailing one, giving "mail.gif ", while
    // HomeURL is written with both of its spaces.
    o.EMailImage = " mail.gif ";
    expected = {"<BR><BR>",
                "<CENTER>Back to <A HREF=' https://example.org/ann '>Ann's page</A> "
                "now</CENTER>",
                "<CENTER><A HREF='mailto:ann@example.org'><IMG SRC='mail.gif '></A></CENTER>",
                "<HR><BR>"};
    expected.insert(expected.end(), credit.begin(), credit.end());
    EXPECT_EQ(Write([](PageWriter& w) { w.HtmlFoot(); }), expected);

    // Values written inside attributes cannot end them, whatever wrote the stored row.
    o.HomeURL = "https://example.org/?a=1&b=2' onmouseover='alert(2)";
    o.EMailAddress = "o'brien@example.com";
    o.EMailImage = "mail\".gif";
    // Inside attributes, ' becomes &#39;, & becomes &amp; and " becomes &quot;, so no stored value
    // can close its quote.
    expected = {"<BR><BR>",
                "<CENTER>Back to <A HREF='https://example.org/?a=1&amp;b=2&#39; "
                "onmouseover=&#39;alert(2)'>Ann's page</A> now</CENTER>",
                "<CENTER><A HREF='mailto:o&#39;brien@example.com'><IMG SRC='mail&quot;.gif "
                "'></A></CENTER>",
                "<HR><BR>"};
    expected.insert(expected.end(), credit.begin(), credit.end());
    EXPECT_EQ(Write([](PageWriter& w) { w.HtmlFoot(); }), expected);

    o.HomeTextSel = false; // neither choice: the footer still starts with its break
    o.UseEMailOption = false;
    expected = {"<BR><BR>", "<HR><BR>"};
    expected.insert(expected.end(), credit.begin(), credit.end());
    EXPECT_EQ(Write([](PageWriter& w) { w.HtmlFoot(); }), expected);
}

TEST_F(PageWriterTest, BlankLinesAreNotWrittenOthersAreWrittenUnchanged) {
    // Lines that are empty or hold only spaces are dropped, while any other line keeps its own
    // spaces.
    EXPECT_EQ(Write([](PageWriter& w) {
                  w.WriteHTMLLine("   ");
                  w.WriteHTMLLine("");
                  w.WriteHTMLLine(" x ");
              }),
              Lines{" x "});
}

TEST_F(PageWriterTest, PageNamesAndGrouping) {
    PageWriter w(o, "");
    EXPECT_EQ(w.PageName(1), "p0001.html");
    EXPECT_EQ(w.PageName(12345), "p12345.html"); // never wraps onto page 2345
    EXPECT_EQ(w.SurnamePage(), "psurn.html");
    EXPECT_EQ(w.IndexPage(), "pindx.html");
    // With 50 entries to a page, n goes on page (n + 49) / 50, so 50 lands on page 1 and 51 on
    // page 2. Entry 0 gives page 0000.
    w.SetFileMax(50);
    const std::pair<long, const char*> cases[] = {{1, "p0001.html"},
                                                  {50, "p0001.html"},
                                                  {51, "p0002.html"},
                                                  {100, "p0002.html"},
                                                  {0, "p0000.html"}};
    for (const auto& [n, page] : cases) {
        EXPECT_EQ(w.WhichFile(n), page) << n;
    }
    w.SetFileMax(1);
    // The extension is read when a name is made, so the change shows at once on the existing
    // writer, unlike FileMax.
    o.FileExtension = "htm";
    EXPECT_EQ(w.WhichFile(7), "p0007.htm");
    o.FileMax = "25"; // a writer takes the number its options hold when it is made
    // With a FileMax of 25, entry 26 is the first on page 2.
    EXPECT_EQ(PageWriter(o, "").WhichFile(26), "p0002.htm");
}

TEST_F(PageWriterTest, AnUncreatablePageIsAnError) {
    // The folder does not exist, so opening a page in it must throw PageError rather than carry on
    // without a file.
    o.DirName = dir.File("missing");
    PageWriter w(o, "");
    EXPECT_THROW(w.OpenPage("p0001.html"), PageError);
}

} // namespace
