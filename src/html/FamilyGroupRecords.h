// The family group records report: one section per individual in RIN order, spread over
// pages of FileMax individuals, then the surname list, name index and GENDEX file.
#pragma once

#include "html/ReportRun.h"

#include <string>
#include <string_view>

namespace rw::html {

// Runs the whole report; false when it was cancelled.
bool FamReportList(ReportRun& run);
// Writes the notes block of an individual (nothing when it has no note).
void FamRepNotesPrint(ReportRun& run, const db::RecordSet& indi);
// The note of an individual cut into page lines of at most 81 characters.
std::vector<std::string> CutNoteLines(std::string_view notes);

} // namespace rw::html
