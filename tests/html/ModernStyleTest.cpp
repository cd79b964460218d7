// The Modern stylesheet: the user's look carried into it, and the layout rules every page
// relies on.
#include "html/ModernStyle.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>

using namespace rw;
using namespace rw::html;

TEST(ModernStylesheet, CarriesTheLookOptions) {
    // Each case starts from a default HtmlOptions, applies its own settings, and lists substrings
    // the stylesheet must contain.
    const struct {
        const char* what;
        std::function<void(HtmlOptions&)> set;
        std::vector<std::string> expected;
    } cases[] = {
        {"the defaults",
         [](HtmlOptions&) {},
         {"--rw-background: #FFFFFF;", "--rw-text: #000000;", "--rw-link: #0000FF;",
          "--rw-visited: #FF00FF;", "--rw-active: #FF0000;", "--rw-title-size: 1.5rem;",
          "--rw-name-size: 1em;", "--rw-generation-size: 1.25rem;"}},
        {"colours stored red first",
         [](HtmlOptions& o) {
             // Colours hold red in the low byte: 0x302010 splits into red 0x10, green 0x20 and
             // blue 0x30, giving #102030.
             o.BGColor = 0x302010;
             o.FGColor = 0xF0E0D0;
             o.BTColor = 0x0000FF;
             o.INColor = 0x00FF00;
             // Reading the bytes from the low end, 0x123456 becomes #563412.
             o.GNColor = 0x123456;
         },
         {"--rw-background: #102030;", "--rw-text: #D0E0F0;", "--rw-title: #FF0000;",
          "--rw-name: #00FF00;", "--rw-generation: #563412;"}},
        {"size steps, kept within the scale",
         [](HtmlOptions& o) {
             o.BTFont = 4;
             o.INFont = 2;
             // 9 lies past the top of the size scale, and 2rem is the value it is capped to.
             o.GNFont = 9;
         },
         {"--rw-title-size: 3rem;", "--rw-name-size: 1.25em;", "--rw-generation-size: 2rem;"}},
        {"a value that is no colour: the default's colour",
         [](HtmlOptions& o) {
             // A negative colour and a negative size both fall back to the defaults listed in the
             // first case.
             o.LKColor = -5;
             o.BTFont = -1;
         },
         {"--rw-link: #0000FF;", "--rw-title-size: 1.5rem;"}},
        {"a background image, its name kept inside the string",
         [](HtmlOptions& o) {
             o.UseBkgnd = true;
             o.BkgndFile = "my \"old\" pa\\per).gif\n}body{";
         },
         {"body { background-image: url(\"my \\22 old\\22  pa\\5c per).gif\\a }body{\"); }"}},
    };
    for (const auto& c : cases) {
        HtmlOptions o;
        c.set(o);
        const std::string css = ModernStylesheet(o);
        for (const std::string& expected : c.expected) {
            EXPECT_NE(css.find(expected), std::string::npos) << c.what << ": " << expected;
        }
    }
    HtmlOptions unticked;
    unticked.BkgndFile = "paper.gif"; // a name without "Use Image" is not used
    EXPECT_EQ(ModernStylesheet(unticked).find("background-image"), std::string::npos);
}

TEST(ModernStylesheet, StylesEveryClassOfTheContractForSmallScreensAndPrint) {
    // The selectors listed are the classes and rules the Modern pages' markup depends on.
    const std::string css = ModernStylesheet(HtmlOptions{});
    for (const char* selector : {".skip-link:focus",
                                 ".site-header",
                                 ".banner",
                                 ".site-title",
                                 ".report-nav",
                                 ".search",
                                 ".search-status",
                                 ".person ",
                                 ".person-name",
                                 ".years",
                                 ".facts dt",
                                 ".generation",
                                 ".descendants .descendants",
                                 ".notes",
                                 ".name-index",
                                 ".surname-list",
                                 ".site-footer",
                                 "a:focus-visible",
                                 "@media print",
                                 "overflow-wrap: anywhere",
                                 "img, svg, video"}) {
        EXPECT_NE(css.find(selector), std::string::npos) << selector;
    }
    // Text sizes are relative, so a reader's own text size is kept.
    EXPECT_FALSE(std::regex_search(css, std::regex("font-size:\\s*[0-9.]+px")));
    // Every byte must be printable ASCII or a newline, so the stylesheet reads the same whatever
    // character set the browser assumes.
    for (const char c : css) {
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    }
    // The file name is the report prefix plus "style.css", which matches the dlstyle.css that
    // ModernSite expects.
    EXPECT_EQ(StylesheetFile("fr"), "frstyle.css");
}
