// The surname list and the name index of the family group records.
#pragma once

#include "html/ReportRun.h"

#include <string>

namespace rw::html {

// Writes the surname list page, then the name index page; false when cancelled.
bool FamReportSurnameList(ReportRun& run);
// The index form of the current individual's name: "SURNAME, Given Title" (a person without
// a title ends with one space).
std::string IndexedName(const db::RecordSet& indi);

} // namespace rw::html
