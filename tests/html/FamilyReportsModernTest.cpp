// The family group records, the surname list, the name index and the ahnentafel in the
// Modern page style: their structure, their links, and well-formed HTML5 throughout.
#include "html/ReportTestSupport.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace rw;
using Lines = std::vector<std::string>;

namespace {

// What is wrong with a Modern page: a FONT or CENTER tag, a character reference where UTF-8
// belongs, elements that do not nest, a list or definition list holding anything but its
// items, a heading that skips a level, an id given twice.
std::vector<std::string> ModernFaults(const std::string& page) {
    std::vector<std::string> faults;
    // Any of these substrings anywhere in the page is a fault. That includes numeric character
    // references, so Modern pages must write letters such as Ü as UTF-8.
    for (const char* banned : {"<FONT", "<font", "<CENTER", "<center", "&#"}) {
        if (page.find(banned) != std::string::npos) {
            faults.push_back(std::string("has ") + banned);
        }
    }
    static const std::set<std::string> voids = {"br", "hr", "img", "input", "link", "meta"};
    // Matches a start or end tag, capturing the slash and the name. The name must begin with a
    // letter.
    static const std::regex tag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>)");
    // The stack of elements still open, innermost last.
    std::vector<std::string> open;
    int lastHeading = 0;
    // Marks where the text before the next tag begins, so each match sees only the text since the
    // previous tag.
    std::size_t textFrom = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), tag), end; it != end; ++it) {
        const std::string text = page.substr(textFrom, it->position() - textFrom);
        textFrom = it->position() + it->length();
        const bool closing = (*it)[1].length() > 0;
        const std::string name = (*it)[2];
        const std::string parent = open.empty() ? "" : open.back();
        const bool listParent = parent == "ul" || parent == "ol" || parent == "dl";
        // Non-blank text directly inside a list is a fault. It is checked before the tag itself,
        // so text just before </ul> is caught too.
        if (listParent && text.find_first_not_of(" \r\n") != std::string::npos) {
            faults.push_back("text \"" + text + "\" directly in " + parent);
        }
        if (closing) {
            // A closing tag must match the innermost open element. On a mismatch the fault is
            // recorded and the stack is left unchanged, so later tags are judged against the same
            // parent.
            if (open.empty() || open.back() != name) {
                faults.push_back("</" + name + "> closes <" + parent + ">");
            } else {
                open.pop_back();
            }
            continue;
        }
        if (name == "!DOCTYPE") {
            continue;
        }
        if ((parent == "ul" || parent == "ol") && name != "li") {
            faults.push_back("<" + name + "> in <" + parent + ">");
        }
        if (parent == "dl" && name != "dt" && name != "dd") {
            faults.push_back("<" + name + "> in <dl>");
        }
        // Headings may drop any number of levels but climb only one: h2 then h4 is a fault, h4
        // then h2 is not. lastHeading starts at 0, so the first heading on a page must be h1.
        if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
            const int level = name[1] - '0';
            if (level > lastHeading + 1) {
                faults.push_back("<" + name + "> after <h" + std::to_string(lastHeading) + ">");
            }
            lastHeading = level;
        }
        // Void elements never close, so they are not pushed.
        if (!voids.contains(name)) {
            open.push_back(name);
        }
    }
    // Only the innermost element still open is reported.
    if (!open.empty()) {
        faults.push_back("<" + open.back() + "> left open");
    }
    // Ids are read from double-quoted id attributes preceded by a space, and each repeat of an id
    // adds a fault.
    static const std::regex id(" id=\"([^\"]*)\"");
    std::set<std::string> ids;
    for (std::sregex_iterator it(page.begin(), page.end(), id), end; it != end; ++it) {
        if (!ids.insert((*it)[1]).second) {
            faults.push_back("id " + std::string((*it)[1]) + " twice");
        }
    }
    return faults;
}

class FamilyReportsModern : public ::testing::Test, protected test::ReportFixture {
protected:
    // Every test of this fixture renders in the Modern style.
    FamilyReportsModern() { options.Style = PageStyle::Modern; }

    // The family group records two people to a page, with their notes and the indexes.
    bool RecordsTwoToAPage() {
        ChooseReportType(options, ReportType::FamilyGroupRecords);
        // Two people per file spread five people over fr0001.html to fr0003.html.
        options.FileMax = "2";
        return html::GenerateReport(tree, options, {prompter, progress, pump}, "today").completed;
    }
    std::string Text(const std::string& name) { return test::ReadFile(OutDir() + "/" + name); }
    // The lines from the one starting with first up to the one that is last, both kept.
    Lines Part(const std::string& page, const std::string& first, const std::string& last) {
        // The search for last starts at first, so it finds the first matching line at or after the
        // opening one. On a miss the test fails and an empty list is returned.
        const Lines all = Page(page);
        const auto begin = std::find(all.begin(), all.end(), first);
        const auto end = begin == all.end() ? all.end() : std::find(begin, all.end(), last);
        EXPECT_TRUE(end != all.end()) << page << ": " << first << " ... " << last;
        return end == all.end() ? Lines{} : Lines(begin, end + 1);
    }
    // Every page of the run holds no fault, and every link resolves.
    void ExpectSoundPages() {
        // Every .html page in the output directory is checked, whatever report made it.
        for (const auto& entry : std::filesystem::directory_iterator(OutDir())) {
            if (entry.path().extension() == ".html") {
                const std::string name = entry.path().filename().string();
                EXPECT_EQ(ModernFaults(Text(name)), std::vector<std::string>{}) << name;
            }
        }
        EXPECT_EQ(test::BrokenLinks(OutDir()), std::vector<std::string>{});
    }
};

// A husband with two wives, a child of each, a divorce, a note of two paragraphs, a name
// with a letter beyond ASCII and a child link naming nobody.
void BuildFamilies(test::TreeFixture& t) {
    // John has two wives, a child with each, a divorce in family 11 and a two-paragraph note. Zoë
    // MÜLLER must reach Modern pages as UTF-8, since ModernFaults rejects character references.
    t.Indi(1, "John", "SMITH", "M",
           {{"BirtDate", "1 JAN 1850"},
            {"BirtPlac", "Boston"},
            {"DeatDate", "1920"},
            {"Occu", "Farmer & Smith"},
            {"Refn", "R1"}});
    t.Indi(2, "Zoë", "MÜLLER", "F", {{"BirtDate", "1855"}});
    t.Indi(3, "Ann", "BROWN", "F", {{"BapmDate", "1860"}, {"BapmPlac", "Dover"}});
    t.Indi(4, "Tom", "SMITH", "M", {{"BirtDate", "1880"}, {"DeatDate", "1950"}});
    t.Indi(5, "Sue", "SMITH", "F");
    t.Fam(10, 1, 2, 1);
    t.Fam(11, 1, 3, 2, {{"MarrDate", "1885"}, {"MarrPlac", "Salem"}, {"Div", "Y"}});
    t.Child(10, 4);
    t.Child(11, 5);
    // RIN 99 names nobody, and the child list shows that child as UNKNOWN.
    t.Child(11, 99);
    t.Note(1, "First line of the note.\r\nSecond line.\r\n\r\nA paragraph of its own.");
}

TEST_F(FamilyReportsModern, EachRecordIsASectionWithItsFactsFamiliesChildrenAndNotes) {
    BuildFamilies(*this);
    ASSERT_TRUE(RecordsTwoToAPage());
    // Facts and spouse details form definition lists, and the Divorced value Y becomes Yes. In the
    // note, the single CRLF becomes <br> and the blank line starts a new paragraph.
    EXPECT_EQ(Part("fr0001.html", "<section class=\"person\" id=\"I1\">", "</section>"),
              (Lines{
                  "<section class=\"person\" id=\"I1\">",
                  "<h2 class=\"person-name\">John SMITH</h2>",
                  "<dl class=\"facts\">",
                  "<dt>Born</dt><dd>1 JAN 1850, Boston</dd>",
                  "<dt>Died</dt><dd>1920</dd>",
                  "<dt>Occupation</dt><dd>Farmer &amp; Smith</dd>",
                  "<dt>Reference</dt><dd>R1</dd>",
                  "</dl>",
                  "<h3>Family (1)</h3>",
                  "<dl class=\"facts\">",
                  "<dt>Spouse</dt><dd><a href=\"fr0001.html#I2\">Zoë MÜLLER</a></dd>",
                  "</dl>",
                  "<ul class=\"children\">",
                  "<li><a href=\"fr0002.html#I4\">Tom SMITH</a> (1880  - 1950)</li>",
                  "</ul>",
                  "<h3>Family (2)</h3>",
                  "<dl class=\"facts\">",
                  "<dt>Spouse</dt><dd><a href=\"fr0002.html#I3\">Ann BROWN</a></dd>",
                  "<dt>Married</dt><dd>1885, Salem</dd>",
                  "<dt>Divorced</dt><dd>Yes</dd>",
                  "</dl>",
                  "<ul class=\"children\">",
                  "<li><a href=\"fr0003.html#I5\">Sue SMITH</a> (  - )</li>",
                  "<li>UNKNOWN</li>",
                  "</ul>",
                  "<div class=\"notes\">",
                  "<h3>Notes</h3>",
                  "<p>First line of the note.<br>",
                  "Second line.</p>",
                  "<p>A paragraph of its own.</p>",
                  "</div>",
                  "</section>",
              }));
    // A child's parents close their facts; a record without family ends there.
    EXPECT_EQ(Part("fr0002.html", "<section class=\"person\" id=\"I4\">", "</section>"),
              (Lines{
                  "<section class=\"person\" id=\"I4\">",
                  "<h2 class=\"person-name\">Tom SMITH</h2>",
                  "<dl class=\"facts\">",
                  "<dt>Born</dt><dd>1880</dd>",
                  "<dt>Died</dt><dd>1950</dd>",
                  "<dt>Father</dt><dd><a href=\"fr0001.html#I1\">John SMITH</a></dd>",
                  "<dt>Mother</dt><dd><a href=\"fr0001.html#I2\">Zoë MÜLLER</a></dd>",
                  "</dl>",
                  "</section>",
              }));
    // Holds when a </main> line follows the first closing section on fr0002.html.
    EXPECT_EQ(Part("fr0002.html", "</section>", "</main>").back(), "</main>");
    // The last page ends with both back links just before </main>.
    const Lines closing = Part("fr0003.html",
                               "<p class=\"back-link\">Back to the <a "
                               "href=\"frindx.html\">Name Index</a></p>",
                               "</main>");
    EXPECT_EQ(closing, (Lines{"<p class=\"back-link\">Back to the <a href=\"frindx.html\">Name "
                              "Index</a></p>",
                              "<p class=\"back-link\">Back to the <a href=\"frsurn.html\">Surname "
                              "List</a></p>",
                              "</main>"}));
    ExpectSoundPages();
}

TEST_F(FamilyReportsModern, SurnameListLinksToTheNameIndexWhichLinksToTheRecords) {
    BuildFamilies(*this);
    ASSERT_TRUE(RecordsTwoToAPage());
    // MÜLLER sorts between BROWN and SMITH, and each surname links to the index id of its first
    // person.
    EXPECT_EQ(Part("frsurn.html", "<h2>List of Surnames</h2>", "</ul>"),
              (Lines{"<h2>List of Surnames</h2>", "<ul class=\"surname-list\">",
                     "<li><a href=\"frindx.html#I3\">BROWN</a></li>",
                     "<li><a href=\"frindx.html#I2\">MÜLLER</a></li>",
                     "<li><a href=\"frindx.html#I1\">SMITH</a></li>", "</ul>"}));
    // Each index entry carries its person's id, which is where the surname links point. Sue has no
    // dates, so her parentheses hold only blanks and the dash.
    EXPECT_EQ(
        Part("frindx.html", "<h2>Index of Names</h2>", "</main>"),
        (Lines{"<h2>Index of Names</h2>", "<ul class=\"name-index\">",
               "<li id=\"I3\"><a href=\"fr0002.html#I3\">BROWN, Ann </a>  ( 1860 -  )</li>",
               "<li id=\"I2\"><a href=\"fr0001.html#I2\">MÜLLER, Zoë </a>  ( 1855 -  )</li>",
               "<li id=\"I1\"><a href=\"fr0001.html#I1\">SMITH, John </a>  ( 1 JAN 1850 - "
               "1920 )</li>",
               "<li id=\"I5\"><a href=\"fr0003.html#I5\">SMITH, Sue </a>  (  -  )</li>",
               "<li id=\"I4\"><a href=\"fr0002.html#I4\">SMITH, Tom </a>  ( 1880 - 1950 )</li>",
               "</ul>",
               "<p class=\"back-link\">Back to the <a href=\"frsurn.html\">Surname "
               "List</a></p>",
               "</main>"}));
    ExpectSoundPages();
}

// Numbers 1, 2, 3, then 4 and 6 for the same grandfather (his children married each other)
// and 7; the father's mother is unknown, so 5 is missing.
TEST_F(FamilyReportsModern, AhnentafelKeepsItsNumbersAndLinksALaterPlaceToTheFirst) {
    // Each father is twice his child's number and each mother twice plus one: Dad 2, Mum 3, Dad's
    // father 4, Mum's parents 6 and 7.
    Indi(1, "Kid", "C", "M", {{"BirtDate", "1950"}});
    Indi(2, "Dad", "C", "M", {{"BirtDate", "1920"}});
    Indi(3, "Mum", "Ö", "F");
    Indi(4, "Gramps", "C", "M", {{"DeatDate", "1970"}});
    Indi(7, "Gran", "D", "F");
    Fam(10, 2, 3, 1, {{"MarrDate", "1945"}});
    Child(10, 1);
    // Family 11 has no wife, so Dad's mother, number 5, is missing from the list.
    Fam(11, 4, 0, 1);
    Child(11, 2);
    // Gramps is Mum's father too, so he also holds number 6.
    Fam(12, 4, 7, 2);
    Child(12, 3);
    ASSERT_TRUE(Generate(ReportType::Ahnentafel, 1).completed);
    // Only the first place a person holds gets an id. Number 6 links back to #4 instead of
    // repeating his facts, and the value attributes keep 6 and 7 after the gap at 5. Dad's line
    // shows the marriage year of family 10 after his birth.
    EXPECT_EQ(Part("ah0001.html", "<h2 class=\"generation\">First Generation</h2>", "</main>"),
              (Lines{
                  "<h2 class=\"generation\">First Generation</h2>",
                  "<ol class=\"ahnentafel\">",
                  "<li value=\"1\"><span class=\"person-name\">Kid C</span> - b. 1950</li>",
                  "</ol>",
                  "<h2 class=\"generation\">Second Generation</h2>",
                  "<ol class=\"ahnentafel\">",
                  "<li value=\"2\"><span class=\"person-name\">Dad C</span> - b. 1920, m. "
                  "1945</li>",
                  "<li value=\"3\"><span class=\"person-name\">Mum Ö</span></li>",
                  "</ol>",
                  "<h2 class=\"generation\">Third Generation</h2>",
                  "<ol class=\"ahnentafel\">",
                  "<li value=\"4\" id=\"4\"><span class=\"person-name\">Gramps C</span> - d. "
                  "1970</li>",
                  "<li value=\"6\"><a class=\"person-name\" href=\"#4\">Gramps C</a> - see <a "
                  "href=\"#4\">4</a></li>",
                  "<li value=\"7\"><span class=\"person-name\">Gran D</span></li>",
                  "</ol>",
                  "</main>",
              }));
    ExpectSoundPages();
}

} // namespace
