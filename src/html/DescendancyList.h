// The descendancy list: all descendants of the start person as one nested list on page 1.
#pragma once

#include "html/ReportRun.h"

namespace rw::html {

// Runs the whole report from the start person (the current row of IndiTbl); false when it
// was cancelled (the page is still closed and complete).
bool DescList(ReportRun& run);

} // namespace rw::html
