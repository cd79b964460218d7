// The report driver: checks the options, deletes the old pages, runs the builder of the
// chosen report and offers the first page in the browser.
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"
#include "options/HtmlOptions.h"

#include <string>

namespace rw::html {

// Opens a page in the user's web browser; the desktop program plugs in its own.
class PageBrowser {
public:
    virtual ~PageBrowser() = default;
    virtual void Browse(const std::string& pagePath) = 0;
};

struct ReportOutcome {
    bool ran = false;       // the option checks passed and a builder ran
    bool completed = false; // it ran to its end (not cancelled, no failure)
    std::string firstPage;  // file name of the first page of the run
    long fileMax = 0;       // the individuals per page it used (family group records)
};

// Runs one report with the live options, from the start person StartRIN (PrepareRun has
// checked them). Failures are shown through the prompter, never swallowed. With a browser, a run
// that was not cancelled ends with the question "Browse File Now".
ReportOutcome GenerateReport(db::TreeDatabase& tree, const HtmlOptions& options, Interaction ui,
                             const std::string& updateDate, PageBrowser* browser = nullptr);

// The closing step of a run: unless it was cancelled, asks "Browse File Now" and on Yes shows
// the first page in the browser.
void OfferFirstPage(const ReportOutcome& outcome, const HtmlOptions& options, Interaction ui,
                    PageBrowser& browser);

// Deletes the pages an earlier run with the same prefix and extension wrote: prefix + four
// or more digits + "." + extension, and for family group records prefix + "surn." and
// "indx." + extension. No other file is touched.
void DeleteOldPages(const HtmlOptions& options);

} // namespace rw::html
