// The front page of a Modern site: the page a web host shows for the site's folder, with the
// report's title, the search form and the way into the report, its surname list and its
// name index. It is written as index.html unless an index.html there is someone else's.
//
// Its landmarks and classes are those of ModernStyle.h: a.skip-link, header.site-header
// (img.banner, h1.site-title), nav.report-nav, main#content (the search form of
// NameSearch.h, then p.front-start with the link to the first page), footer.site-footer.
// Every text is escaped: a title or name from the tree cannot add markup.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rw::html {

struct PageLink {
    std::string text;
    std::string href;
};

struct FrontPageContent {
    std::string title;                 // the report title, as heading and as the page's title
    std::string stylesheet;            // StylesheetFile(prefix)
    std::string searchScript;          // SearchScriptFile(prefix); empty: no search form
    std::string searchAction;          // where the form goes without script: the name index page,
                                       // or the front page itself when none is made
    std::string bannerImage;           // empty: no banner
    PageLink firstPage;                // the report's first page, e.g. "Descendants of Ann Lee"
    std::string surnamePage;           // empty: not made
    std::string indexPage;             // empty: not made
    std::vector<PageLink> footerLinks; // the home page and e-mail links, as the user set them
    std::string updated;               // the update date; empty: not shown
};

// The front page's HTML (UTF-8).
std::string FrontPageHtml(const FrontPageContent& content);

// True only for an existing regular file, not a link, whose head carries
// <meta name="generator" content="Rootweave">: a page this program wrote, which a new run
// may replace. Any other file of the same name is the user's and is never overwritten.
bool WrittenByRootweave(const std::filesystem::path& file);

// The front page's file name in dir: "index.EXT" when nothing of that name is there or it
// was written by Rootweave; otherwise PREFIX + "index.EXT" on the same condition; empty
// when neither may be written (the run then writes no front page).
std::string FrontPageName(const std::filesystem::path& dir, std::string_view prefix,
                          std::string_view extension);

} // namespace rw::html
