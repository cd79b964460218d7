// The descendants register in the Modern style: sections for the generations and the people,
// sentences in paragraphs, the children in ordered lists whose names link to their entries,
// valid nesting, unique ids and links that resolve.
#include "html/ReportTestSupport.h"
#include "html/SentenceMarkup.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace rw;
using Lines = std::vector<std::string>;

namespace {

// What is wrong with the nesting of a page: a close that does not match the open element, a
// list holding anything but items, a block inside a paragraph, an id used twice, an element
// left open. Empty when the page is sound.
std::vector<std::string> NestingFaults(const std::string& page) {
    // Elements with no closing tag; they are never pushed on the open stack, so a <br> inside a
    // <p> leaves the <p> on top.
    static const std::set<std::string> voids{"br", "hr", "img", "input", "link", "meta"};
    // Block elements that may not open while a <p> is the innermost open element.
    static const std::set<std::string> blocks{"dl", "h2", "h3", "nav", "ol", "p", "section", "ul"};
    // Group 1 is the slash, empty for an opening tag, and group 2 the element name; attributes are
    // skipped by [^>]*, so <a href="x"> yields name "a".
    static const std::regex tag("<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>");
    // Only double-quoted id attributes preceded by a space are seen; the match runs over the whole
    // page text, not just the tags found below.
    static const std::regex idAttr(" id=\"([^\"]*)\"");
    std::vector<std::string> faults;
    std::vector<std::string> open;
    // Walks the tags in page order, keeping the names of the open elements as a stack.
    for (std::sregex_iterator it(page.begin(), page.end(), tag), end; it != end; ++it) {
        const std::string name = (*it)[2];
        // With nothing open, top is empty, so a stray close is reported as "</x> closes <>".
        const std::string top = open.empty() ? std::string() : open.back();
        // Group 1 always takes part in the match because it may match empty, so its length is what
        // tells a close tag from an opening one.
        if ((*it)[1].matched && (*it)[1].length() > 0) {
            // A close that does not match the top is recorded and the stack is left as it was, so
            // the element it was meant to close is still open afterwards.
            if (top != name) {
                faults.push_back("</" + name + "> closes <" + top + ">");
            } else {
                open.pop_back();
            }
            continue;
        }
        // Only the innermost open element is checked, so anything nested inside an <li> passes; a
        // <p> directly inside an <ol> is a fault.
        if ((top == "ol" || top == "ul") && name != "li") {
            faults.push_back("<" + name + "> in <" + top + ">");
        }
        // A block opened while the innermost element is <p> is a fault, whether or not that <p> is
        // closed later.
        if (top == "p" && blocks.contains(name)) {
            faults.push_back("<" + name + "> in <p>");
        }
        if (!voids.contains(name)) {
            open.push_back(name);
        }
    }
    // Only the innermost element still open is named: with <section><p> left open, the one fault
    // is "<p> left open".
    if (!open.empty()) {
        faults.push_back("<" + open.back() + "> left open");
    }
    // Each use of an id after its first adds a fault, so an id used three times gives two faults.
    std::set<std::string> ids;
    for (std::sregex_iterator it(page.begin(), page.end(), idAttr), end; it != end; ++it) {
        if (!ids.insert((*it)[1]).second) {
            faults.push_back("id " + std::string((*it)[1]) + " twice");
        }
    }
    return faults;
}

class RegisterModern : public ::testing::Test, protected test::ReportFixture {
protected:
    // The style is set before each test builds its tree and generates, so every report in this
    // fixture is Modern.
    RegisterModern() { options.Style = PageStyle::Modern; }

    std::string Text(const std::string& name) {
        std::string all;
        // Each line is followed by "\n", so the regexes and finds below see the whole page as one
        // string.
        for (const std::string& line : Page(name)) {
            all += line + "\n";
        }
        return all;
    }
    // The page is sound and written in the Modern style alone.
    void ExpectModern(const std::string& name) {
        const std::string page = Text(name);
        EXPECT_EQ(NestingFaults(page), std::vector<std::string>{}) << name;
        // These are the Classic markers; find is case-sensitive, so the lower-case Modern tags
        // such as <p> and <li> do not match.
        for (const char* classic :
             {"<FONT", "<CENTER", "<P>", "<LI", "<BR", "<OL", "HREF=", "&#"}) {
            EXPECT_EQ(page.find(classic), std::string::npos) << name << ": " << classic;
        }
    }
    // Compares whole lines exactly: a line that only contains the text does not count.
    bool Has(const std::string& name, const std::string& line) {
        const Lines lines = Page(name);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Zoë's first item has id="3" and carries her birth paragraph; her second item links to that id
// with "- see 3". Peter has an entry, so his item links to his section.
TEST_F(RegisterModern, SectionsParagraphsAndLinkedChildren) {
    // John has Peter and Zoë with Mary, and Zoë again with Ann: she is reached twice and has
    // no entry, so her first item is where she is written in full.
    Indi(1, "John", "SMITH", "M", {{"BirtDate", "1800"}, {"DeatDate", "1870"}});
    Indi(2, "Mary", "JONES", "F", {{"BirtDate", "1805"}});
    Indi(3, "Ann", "BROWN", "F");
    Indi(4, "Peter", "SMITH", "M", {{"BirtDate", "1830"}});
    Indi(5, "Zoë", "SMITH", "F", {{"BirtDate", "1832"}});
    Indi(6, "Kate", "WHITE", "F");
    Indi(7, "Tim", "SMITH", "M");
    Fam(10, 1, 2, 1, {{"MarrDate", "1825"}, {"MarrPlac", "Boston"}});
    Fam(11, 1, 3, 2);
    Fam(12, 4, 6, 1);
    Child(10, 4);
    Child(10, 5);
    Child(11, 5);
    Child(12, 7);
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    for (const std::string& line : {
             std::string("<nav class=\"generations\" aria-label=\"Generations\"><p>Generations:</p>"
                         "<ul><li><a href=\"mr0001.html#G1\">1</a></li><li><a "
                         "href=\"mr0001.html#G2\">2</a></li></ul></nav>"),
             std::string("<h2 class=\"generation\" id=\"G1\">First Generation</h2>"),
             std::string("<section class=\"person\" id=\"1\">"),
             std::string("<h3><span class=\"person-number\">1.</span> <span "
                         "class=\"person-name\">John SMITH</span></h3>"),
             std::string("<p>The parents of John are unknown. John was born 1800. He died "
                         "1870.</p>"),
             std::string("<p>John married Mary JONES 1825 at Boston. The parents of Mary are "
                         "unknown. Mary was born 1805.</p>"),
             std::string("<p>They had the following children:</p>"),
             std::string("<ol class=\"children\">"),
             std::string("<li>(M) - 2 <a class=\"person-name\" href=\"mr0001.html#2\">Peter "
                         "SMITH</a>"),
             std::string("<li id=\"3\">(F) - 3 <span class=\"person-name\">Zoë SMITH</span>"),
             std::string("<p>Zoë was born 1832.</p>"),
             // A further marriage is a paragraph of its own, with no break before it.
             std::string("<p>John also married Ann BROWN . The parents of Ann are unknown.</p>"),
             std::string("<li>(F) - 3 <a class=\"person-name\" href=\"mr0001.html#3\">Zoë "
                         "SMITH</a> - see 3</li>"),
             std::string("<h2 class=\"generation\" id=\"G2\">Second Generation</h2>"),
             std::string("<p>Peter is the son of <a href=\"#1\">John SMITH</a> and Mary JONES. He "
                         "was born 1830.</p>"),
             std::string("<li>(M) - 4 <span class=\"person-name\">Tim SMITH</span>"),
         }) {
        // The order of these lines is not checked, only that each is a whole line of the page.
        EXPECT_TRUE(Has("mr0001.html", line)) << line;
    }
    ExpectModern("mr0001.html");
    EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
}

// A line of four men, each the only child of the one before; with NewPage each generation with an
// entry is on a page of its own, giving three pages.
TEST_F(RegisterModern, PagePerGenerationClosesEachSectionBeforeItsLinks) {
    Indi(1, "A", "LINE", "M");
    Indi(2, "B", "LINE", "M");
    Indi(3, "C", "LINE", "M");
    Indi(4, "D", "LINE", "M");
    for (int i = 1; i <= 3; ++i) {
        Fam(i, i, 0, 1);
        Child(i, i + 1);
    }
    options.NewPage = true;
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    const std::string nav = "<nav class=\"generation-pages\" aria-label=\"Generation pages\">";
    const struct {
        std::string page;
        std::string links;
    } cases[] = {
        {"mr0001.html", "<a href=\"mr0002.html\">Next Generation</a>"},
        {"mr0002.html", "<a href=\"mr0003.html\">Next Generation</a> <a "
                        "href=\"mr0001.html\">Previous Generation</a>"},
        {"mr0003.html", "<a href=\"mr0002.html\">Previous Generation</a>"},
    };
    for (const auto& c : cases) {
        const Lines lines = Page(c.page);
        // The page navigation must follow the closing of the last person's section directly, on
        // the line after "</section>".
        const auto at = std::find(lines.begin(), lines.end(), nav + c.links + "</nav>");
        ASSERT_NE(at, lines.end()) << c.page;
        EXPECT_EQ(*(at - 1), "</section>") << c.page;
        // Every page carries the same generations list, each generation linking to the page it is
        // on.
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "<nav class=\"generations\" aria-label=\"Generations\"><p>Generations:"
                            "</p><ul><li><a href=\"mr0001.html#G1\">1</a></li><li><a "
                            "href=\"mr0002.html#G2\">2</a></li><li><a "
                            "href=\"mr0003.html#G3\">3</a></li></ul></nav>"),
                  lines.end())
            << c.page;
        ExpectModern(c.page);
    }
    // A parent on an earlier page is linked with that page's name.
    EXPECT_TRUE(Has("mr0002.html", "<p>B is the son of <a href=\"mr0001.html#1\">A LINE</a>.</p>"));
    EXPECT_TRUE(Has("mr0002.html",
                    "<li>(M) - 3 <a class=\"person-name\" href=\"mr0003.html#3\">C LINE</a>"));
    EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
}

// Born after 1900 and with no death, Beth and Carl are living; Dora has a death date, so she is
// shown.
TEST_F(RegisterModern, APersonLeftOutIsAPrivateSectionWithTheirChildren) {
    // Beth and Carl, born 1950 and 1948 with no death, are living; left out, Beth's children
    // still follow her.
    Indi(1, "Albert", "STONE", "M", {{"BirtDate", "1900"}, {"DeatDate", "1970"}});
    Indi(2, "Beth", "STONE", "F", {{"BirtDate", "1950"}});
    Indi(3, "Carl", "REED", "M", {{"BirtDate", "1948"}});
    Indi(4, "Dora", "REED", "F", {{"BirtDate", "1975"}, {"DeatDate", "1990"}});
    Fam(10, 1, 0, 1);
    Child(10, 2);
    Fam(11, 3, 2, 1);
    Child(11, 4);
    options.Living = LivingMode::LeaveOut;
    ASSERT_TRUE(Generate(ReportType::ModifiedRegister, 1).completed);
    const Lines lines = Page("mr0001.html");
    // Only a section with no id attribute matches: Albert's section has id="1", so this finds the
    // Private one.
    const auto at = std::find(lines.begin(), lines.end(), "<section class=\"person\">");
    ASSERT_NE(at, lines.end());
    // The Private section has no number and no name, yet opens its children's list in the usual
    // way.
    EXPECT_EQ(
        Lines(at, at + 4),
        (Lines{"<section class=\"person\">", "<h3><span class=\"person-name\">Private</span></h3>",
               "<p>Private had the following children:</p>", "<ol class=\"children\">"}));
    // Beth, listed among Albert's children, shows as a bare item with no number or link.
    EXPECT_TRUE(Has("mr0001.html", "<li>Private</li>"));
    EXPECT_TRUE(Has("mr0001.html", "<li>(F) - 2 <span class=\"person-name\">Dora REED</span>"));
    for (const char* name : {"Beth", "Carl"}) {
        // Text searches the whole page, so neither name may appear in any line, including
        // sentences about parents.
        EXPECT_EQ(Text("mr0001.html").find(name), std::string::npos) << name;
    }
    ExpectModern("mr0001.html");
    EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
}

TEST(SentenceMarkup, EventLinesAndLinksInBothStyles) {
    HtmlOptions classic;
    HtmlOptions modern;
    modern.Style = PageStyle::Modern;
    // Each style has its own markup, chosen from the Style field of the options.
    const html::SentenceMarkup& c = html::SentenceMarkupFor(classic);
    const html::SentenceMarkup& m = html::SentenceMarkupFor(modern);
    EXPECT_EQ(c.Fact("Born.........: ", "1900, Oldtown"),
              "<I>Born.........: </I>1900, Oldtown<BR>");
    // Modern drops the dots and the trailing ": " of the label, so "Born.........: " becomes
    // "Born" and "Married.: " becomes "Married".
    EXPECT_EQ(m.Fact("Born.........: ", "1900, Oldtown"), "<dt>Born</dt><dd>1900, Oldtown</dd>");
    EXPECT_EQ(m.Fact("Married.: ", "1925"), "<dt>Married</dt><dd>1925</dd>");
    EXPECT_EQ(c.Link("p.html#2", "Ann"), "<A HREF='p.html#2'>Ann</A>");
    EXPECT_EQ(m.Link("p.html#2", "Ann"), "<a href=\"p.html#2\">Ann</a>");
    EXPECT_EQ(c.MarriageLead(false) + c.MarriageLead(true), "<P><BR>");
    // In Modern both leads are empty, which is why a further marriage starts a new paragraph with
    // no break before it.
    EXPECT_EQ(m.MarriageLead(false) + m.MarriageLead(true), "");
}

} // namespace
