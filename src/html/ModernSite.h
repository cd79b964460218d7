// What a Modern run writes beside its pages — the stylesheet, the name search (script, manifest
// and chunks) and the front page — and the links every Modern page carries to them.
#pragma once

#include <string>

namespace rw::html {

class ReportRun;

// Before the builder: chooses the front page's name (index.html, or the prefix's own when an
// index.html there is someone else's; none when both are) and gives the page writer the
// header links, the search form and the search script of every page.
void SetUpModernPages(ReportRun& run);
// After the builder completed: writes the stylesheet, the search files of the people the
// report listed, and the front page, all into the run's staging.
void WriteModernSite(ReportRun& run);
// The files of the name search an earlier run with this prefix wrote: the chunks
// (prefix + "names-" ... ".js"); the manifest and script keep their names and are replaced.
bool IsOldSearchFile(const std::string& name, const std::string& prefix);

} // namespace rw::html
