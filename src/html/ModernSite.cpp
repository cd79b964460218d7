// The shared files of a Modern run. Names and years in the search index come through the
// run's view of the people, so the mode for living people holds there as on the pages.
#include "html/ModernSite.h"

#include "html/FrontPage.h"
#include "html/ModernStyle.h"
#include "html/NameSearch.h"
#include "html/ReportDriver.h"
#include "html/ReportRun.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

#include <algorithm>
#include <unordered_set>

namespace rw::html {

namespace {

using text::TrimBlanks;

bool MakesIndexPages(const HtmlOptions& o) {
    return o.RepType == ReportType::FamilyGroupRecords && o.GenSurnameList;
}

std::vector<SearchEntry> SearchEntries(const ReportRun& run) {
    std::vector<SearchEntry> entries;
    entries.reserve(run.listed.size());
    std::unordered_set<std::int64_t> seen;
    for (const ReportRun::ListedPerson& p : run.listed) {
        if (!run.LeftOut(p.rin) && seen.insert(p.rin).second) {
            entries.push_back({p.name, p.years, p.page, p.anchor});
        }
    }
    return entries;
}

// The name index of a report that makes none of its own: everyone it lists, in the order of
// their folded names, each a link to their place.
void WriteNameIndex(ReportRun& run, std::vector<SearchEntry> entries) {
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        order.emplace_back(FoldForSearch(entries[i].name), i);
    }
    std::sort(order.begin(), order.end());
    PageWriter& w = run.pages;
    const std::string head = w.cHead;
    w.cHead = "Index of Names";
    w.OpenPage(w.IndexPage());
    w.HtmlHead();
    w.WriteHTMLLine("<h2>Index of Names</h2>");
    w.WriteHTMLLine("<ul class=\"name-index\">");
    for (const auto& [folded, i] : order) {
        const SearchEntry& e = entries[i];
        const std::string href = e.page + (e.anchor.empty() ? "" : "#" + e.anchor);
        w.WriteHTMLLine(
            "<li><a href=\"" + text::EscapeHtml(href) + "\">" + text::EscapeHtml(e.name) + "</a>" +
            (e.years.empty() ? std::string() : " <span class=\"years\">" + e.years + "</span>") +
            "</li>");
    }
    w.WriteHTMLLine("</ul>");
    w.HtmlFoot();
    w.ClosePage();
    w.cHead = head;
}

} // namespace

void SetUpModernPages(ReportRun& run) {
    const HtmlOptions& o = run.options;
    PageWriter& w = run.pages;
    const std::string prefix(TrimBlanks(o.FilePrefix));
    run.frontPage = FrontPageName(o.DirName, prefix, o.FileExtension);
    const std::string first = MakesIndexPages(o) ? w.SurnamePage() : w.PageName(1);
    if (!run.frontPage.empty()) {
        w.Nav.push_back({run.frontPage, "Front page"});
    }
    w.Nav.push_back({first, text::EscapeHtml(ReportCaption(o.RepType))});
    if (MakesIndexPages(o)) {
        w.Nav.push_back({w.SurnamePage(), "Surnames"});
    }
    // Every Modern run has a name index (the family group records their own, the other
    // reports one of the people they list): without script the search form goes there.
    w.Nav.push_back({w.IndexPage(), "Names"});
    w.SearchForm = SearchFormHtml(w.IndexPage());
    w.SearchScript = SearchScriptFile(prefix);
}

void WriteModernSite(ReportRun& run) {
    const HtmlOptions& o = run.options;
    PageWriter& w = run.pages;
    const std::string prefix(TrimBlanks(o.FilePrefix));
    const std::vector<SearchEntry> entries = SearchEntries(run);
    w.WriteWholeFile(StylesheetFile(prefix), ModernStylesheet(o), PageWriter::Counted::No);
    w.WriteWholeFile(SearchScriptFile(prefix), SearchScript(prefix), PageWriter::Counted::No);
    for (const auto& [name, content] : SearchIndexFiles(entries, prefix)) {
        w.WriteWholeFile(name, content, PageWriter::Counted::No);
    }
    if (!MakesIndexPages(o)) {
        WriteNameIndex(run, entries);
    }
    if (run.frontPage.empty()) {
        return;
    }
    FrontPageContent front;
    // The banner title may hold the user's markup or character references: the front page's
    // title is plain text, so such a title gives way to the report's name.
    const std::string banner(TrimBlanks(o.BannTitle));
    front.title = !o.UseTitle || banner.empty() || banner.find_first_of("<&") != std::string::npos
                      ? ReportCaption(o.RepType)
                      : banner;
    front.stylesheet = StylesheetFile(prefix);
    front.searchScript = SearchScriptFile(prefix);
    front.searchAction = w.IndexPage();
    if (o.UseBanner) {
        front.bannerImage = TrimBlanks(o.BannFile);
    }
    front.firstPage = {ReportCaption(o.RepType),
                       MakesIndexPages(o) ? w.SurnamePage() : w.PageName(1)};
    if (MakesIndexPages(o)) {
        front.surnamePage = w.SurnamePage();
    }
    front.indexPage = w.IndexPage();
    front.updated = o.IncludeDate ? w.UpdateDate() : std::string();
    w.WriteWholeFile(run.frontPage, FrontPageHtml(front), PageWriter::Counted::AsPage);
}

bool IsOldSearchFile(const std::string& name, const std::string& prefix) {
    const std::string lead = prefix + "names-";
    return name.size() > lead.size() + 3 && name.starts_with(lead) && name.ends_with(".js");
}

} // namespace rw::html
