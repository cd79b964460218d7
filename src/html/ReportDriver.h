// The report driver: checks the options, runs the builder of the chosen report into a
// staging folder, publishes the pages when the run completed and keeps in the tree what it
// published.
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"
#include "options/HtmlOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace rw::html {

struct ReportOutcome {
    bool ran = false;       // the option checks passed and a builder ran
    bool completed = false; // it ran to its end and its pages are published
    bool cancelled = false; // Cancel stopped it: the pages and the tree are as they were
    std::string firstPage;  // file name of the first page of the run
    long fileMax = 0;       // the individuals per page it used (family group records)
    long pagesWritten = 0;  // the files a completed run published
    // A Modern run whose folder holds someone else's index.html: what it did instead.
    std::string frontPageNote;
};

// Runs one report with the live options, from the start person StartRIN (PrepareRun has
// checked them). Every file of the run is written new in a staging folder inside DirName; only
// a completed run moves them over the old pages, retires the old pages it did not write and
// commits its writes to the tree. A failed or cancelled run changes neither the pages nor the
// tree. Failures are shown through the prompter, never swallowed, followed by "The pages were
// not changed.". A completed run keeps its choices ("LastRun.*", RememberRun) and what it
// published ("LastPublished.*": folder, first page, report, local date and time, files
// written) in the tree's settings, in its own transaction.
ReportOutcome GenerateReport(db::TreeDatabase& tree, const HtmlOptions& options, Interaction ui,
                             const std::string& updateDate);

// The report's caption: "Descendancy List", "Modified Register", "Family Group Records",
// "Ahnentafel List".
std::string ReportCaption(ReportType type);
// What a completed run wrote: "12 pages were written to <folder>." (one: "1 page was").
std::string PublishedText(const ReportOutcome& outcome, const HtmlOptions& options);

// The pages an earlier run with the same prefix and extension wrote, by file name: prefix +
// four or more digits + "." + extension, and for family group records prefix + "surn." and
// "indx." + extension. No other file counts as a page.
std::vector<std::string> OldPages(const HtmlOptions& options);

// The last line of the message of a run that failed or was cancelled.
inline constexpr std::string_view kPagesNotChanged = "The pages were not changed.";

} // namespace rw::html
