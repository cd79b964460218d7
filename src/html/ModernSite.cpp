// The shared files of a Modern run. Names and years in the search index come through the
// run's view of the people, so the mode for living people holds there as on the pages.
#include "html/ModernSite.h"

#include "db/Individuals.h"
#include "html/FrontPage.h"
#include "html/ModernStyle.h"
#include "html/NameSearch.h"
#include "html/ReportDriver.h"
#include "html/ReportRun.h"
#include "text/Dates.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

#include <unordered_set>

namespace rw::html {

namespace {

using text::TrimBlanks;

bool MakesIndexPages(const HtmlOptions& o) {
    return o.RepType == ReportType::FamilyGroupRecords && o.GenSurnameList;
}

// "1850–1920", "1850–", "–1920" or "" from the current row of people.
std::string Years(ReportRun& run, const db::RecordSet& people) {
    if (run.DatesWithheld(people)) {
        return {};
    }
    std::string birth(TrimBlanks(people.Text("BirtDate")));
    if (birth.empty()) {
        birth = TrimBlanks(people.Text("BapmDate"));
    }
    const std::string death(TrimBlanks(people.Text("DeatDate")));
    const int born = birth.empty() ? 0 : YearOfDate(birth);
    const int died = death.empty() ? 0 : YearOfDate(death);
    if (born == 0 && died == 0) {
        return {};
    }
    return (born != 0 ? std::to_string(born) : std::string()) + "\u2013" +
           (died != 0 ? std::to_string(died) : std::string());
}

std::vector<SearchEntry> SearchEntries(ReportRun& run) {
    std::vector<SearchEntry> entries;
    std::unordered_set<std::int64_t> seen;
    db::RecordSet& people = run.People();
    for (const ReportRun::ListedPerson& p : run.listed) {
        if (run.LeftOut(p.rin) || !seen.insert(p.rin).second ||
            !db::FindIndividual(people, p.rin)) {
            continue;
        }
        entries.push_back({db::IndiName(people), Years(run, people), p.page, p.anchor});
    }
    return entries;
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
        w.Nav.push_back({w.IndexPage(), "Names"});
    }
    // Without script the search form goes where the names are listed.
    const std::string action =
        MakesIndexPages(o) ? w.IndexPage() : (run.frontPage.empty() ? first : run.frontPage);
    w.SearchForm = SearchFormHtml(action);
    w.SearchScript = SearchScriptFile(prefix);
}

void WriteModernSite(ReportRun& run) {
    const HtmlOptions& o = run.options;
    PageWriter& w = run.pages;
    const std::string prefix(TrimBlanks(o.FilePrefix));
    w.WriteWholeFile(StylesheetFile(prefix), ModernStylesheet(o), PageWriter::Counted::No);
    w.WriteWholeFile(SearchScriptFile(prefix), SearchScript(prefix), PageWriter::Counted::No);
    for (const auto& [name, content] : SearchIndexFiles(SearchEntries(run), prefix)) {
        w.WriteWholeFile(name, content, PageWriter::Counted::No);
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
    front.searchAction = MakesIndexPages(o) ? w.IndexPage() : run.frontPage;
    if (o.UseBanner) {
        front.bannerImage = TrimBlanks(o.BannFile);
    }
    front.firstPage = {ReportCaption(o.RepType),
                       MakesIndexPages(o) ? w.SurnamePage() : w.PageName(1)};
    if (MakesIndexPages(o)) {
        front.surnamePage = w.SurnamePage();
        front.indexPage = w.IndexPage();
    }
    front.updated = o.IncludeDate ? w.UpdateDate() : std::string();
    w.WriteWholeFile(run.frontPage, FrontPageHtml(front), PageWriter::Counted::AsPage);
}

bool IsOldSearchFile(const std::string& name, const std::string& prefix) {
    const std::string lead = prefix + "names-";
    return name.size() > lead.size() + 3 && name.starts_with(lead) && name.ends_with(".js");
}

} // namespace rw::html
