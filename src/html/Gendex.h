// The GENDEX file "gendex.txt": one record per individual for genealogy index sites.
#pragma once

#include "html/ReportRun.h"

#include <string>

namespace rw::html {

// Writes gendex.txt in the output directory through the run's page writer; false when
// cancelled.
bool DoGENDEXList(ReportRun& run);
// The record of the current individual: seven fields, each followed by "|".
std::string GendexRecord(ReportRun& run, const db::RecordSet& indi);
// utf8 in Windows-1252; a character it cannot hold becomes "?".
std::string ToWindows1252(std::string_view utf8);

} // namespace rw::html
