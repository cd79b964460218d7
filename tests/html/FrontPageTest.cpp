// The front page of a Modern site, and which existing index page a run may replace.
#include "html/FrontPage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace rw;
using namespace rw::html;

namespace {

// A site with a search script, a first page and a name index, but no surname list, banner or
// footer links. The first test relies on those gaps.
FrontPageContent LeeSite() {
    FrontPageContent c;
    c.title = "Descendants of Ann Lee";
    c.stylesheet = "frstyle.css";
    c.searchScript = "frsearch.js";
    c.searchAction = "frindx.html";
    c.firstPage = {"Descendants of Ann Lee", "fr0001.html"};
    c.indexPage = "frindx.html";
    c.updated = "Friday, December 11, 2026";
    return c;
}

} // namespace

TEST(FrontPage, IsAnHtml5PageWithLandmarksSearchAndLinks) {
    const std::string html = FrontPageHtml(LeeSite());
    // Each fragment is searched for exactly as written, so these attribute orders and the newlines
    // between head lines are fixed.
    for (const char* part :
         {"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n",
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
          "<meta name=\"generator\" content=\"Rootweave\">",
          "<title>Descendants of Ann Lee</title>", "<link rel=\"stylesheet\" href=\"frstyle.css\">",
          "<script src=\"frsearch.js\" defer></script>",
          "<body>\n<a class=\"skip-link\" href=\"#content\">Skip to content</a>",
          "<header class=\"site-header\">", "<h1 class=\"site-title\">",
          "<nav class=\"report-nav\" aria-label=\"Site\">",
          "<li><a href=\"fr0001.html\">Descendants of Ann Lee</a></li>",
          "<li><a href=\"frindx.html\">Index of names</a></li>", "<main id=\"content\">",
          "<form class=\"search\" role=\"search\" action=\"frindx.html\">",
          "<p class=\"front-start\">Start with <a href=\"fr0001.html\">",
          "<footer class=\"site-footer\">", "<p>Last Updated Friday, December 11, 2026</p>",
          "</footer>\n</body>\n</html>\n"}) {
        EXPECT_NE(html.find(part), std::string::npos) << part;
    }
    // What was not made is not linked.
    EXPECT_EQ(html.find("Surnames"), std::string::npos);
    EXPECT_EQ(html.find("class=\"banner\""), std::string::npos);

    FrontPageContent c = LeeSite();
    // Without a search script, the search form is left out as well.
    c.searchScript.clear();
    c.surnamePage = "frsurn.html";
    c.bannerImage = "tree.png";
    const std::string other = FrontPageHtml(c);
    EXPECT_EQ(other.find("<script"), std::string::npos);
    EXPECT_EQ(other.find("<form"), std::string::npos);
    EXPECT_NE(other.find("<li><a href=\"frsurn.html\">Surnames</a></li>"), std::string::npos);
    EXPECT_NE(other.find("<img class=\"banner\" src=\"tree.png\" alt=\"\">"), std::string::npos);
}

TEST(FrontPage, EscapesEveryText) {
    FrontPageContent c = LeeSite();
    // The title carries markup and quotes, the page address tries to close its attribute, and the
    // footer link's query holds an ampersand.
    c.title = "Descendants of <script>alert('x')</script> & \"Co\"";
    c.firstPage = {c.title, "fr0001.html\"onclick=\"x"};
    c.footerLinks = {{"Back <home>", "https://example.org/?a=1&b=2"}};
    const std::string html = FrontPageHtml(c);
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    // The quote in the address is escaped, so it cannot end the href and start an onclick
    // attribute.
    EXPECT_EQ(html.find("\"onclick"), std::string::npos);
    EXPECT_NE(html.find("<h1 class=\"site-title\">Descendants of &lt;script&gt;alert(&#39;x&#39;)"
                        "&lt;/script&gt; &amp; &quot;Co&quot;</h1>"),
              std::string::npos);
    EXPECT_NE(html.find("<a href=\"https://example.org/?a=1&amp;b=2\">Back &lt;home&gt;</a>"),
              std::string::npos);
}

TEST(FrontPage, OnlyAPageOfOursIsReplaced) {
    test::TempDir dir;
    // Writes the file into the temporary directory and returns its path. Each case overwrites
    // page.html.
    const auto write = [&](const std::string& name, const std::string& content) {
        test::WriteFile(dir.File(name), content);
        return dir.Path() / name;
    };
    // Only a generator meta tag inside the head whose content is Rootweave counts. Attribute
    // order, quote style, missing quotes and letter case make no difference, but a meta in the
    // body, a metadata tag or an empty file does not count.
    const struct {
        const char* what;
        std::string content;
        bool ours;
    } cases[] = {
        {"our front page", FrontPageHtml(LeeSite()), true},
        {"another program's page",
         "<!DOCTYPE html><html><head><meta name=\"generator\" content=\"Other\"></head></html>",
         false},
        {"a page without a generator", "<html><head><title>Home</title></head></html>", false},
        {"the line in the body only",
         "<html><head></head><body><meta name=\"generator\" content=\"Rootweave\"></body>", false},
        {"attributes in another order, quoting and case",
         "<HTML><HEAD><META CONTENT='Rootweave' NAME=Generator></HEAD>", true},
        {"a metadata tag", "<head><metadata name=\"generator\" content=\"Rootweave\"></head>",
         false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrittenByRootweave(write("page.html", c.content)), c.ours) << c.what;
    }
    const auto ours = write("ours.html", FrontPageHtml(LeeSite()));
    // A symbolic link to one of these pages, a directory and a missing file are all refused.
    std::filesystem::create_symlink(ours, dir.Path() / "link.html");
    std::filesystem::create_directory(dir.Path() / "folder.html");
    EXPECT_FALSE(WrittenByRootweave(dir.Path() / "link.html"));
    EXPECT_FALSE(WrittenByRootweave(dir.Path() / "folder.html"));
    EXPECT_FALSE(WrittenByRootweave(dir.Path() / "missing.html"));
}

TEST(FrontPage, IsWrittenAsIndexUnlessTheUsersIndexIsThere) {
    test::TempDir dir;
    // The front page takes index.<ext> when that name is free or holds one of these pages.
    // Otherwise it takes the prefix plus index, and it gets no name when both belong to the user.
    const auto name = [&] { return FrontPageName(dir.Path(), "fr", "html"); };
    EXPECT_EQ(name(), "index.html");
    EXPECT_EQ(FrontPageName(dir.Path(), "fr", "htm"), "index.htm");
    test::WriteFile(dir.File("index.html"), FrontPageHtml(LeeSite()));
    EXPECT_EQ(name(), "index.html"); // a run's own front page is replaced
    test::WriteFile(dir.File("index.html"), "<html><head><title>My home</title></head></html>");
    EXPECT_EQ(name(), "frindex.html");
    test::WriteFile(dir.File("frindex.html"), "<p>mine too</p>");
    EXPECT_EQ(name(), "");
    std::filesystem::remove(dir.File("index.html"));
    // index.html now dangles and frindex.html is still the user's, so no name is left.
    std::filesystem::create_symlink(dir.File("elsewhere.html"), dir.File("index.html"));
    EXPECT_EQ(name(), ""); // a dangling link is not replaced either
}
