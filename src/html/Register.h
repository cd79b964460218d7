// The descendants register ("Modified Register"): numbered descendants by generation, an
// entry for everyone who has children, with sentences, marriages and child lists.
#pragma once

#include "html/ReportRun.h"

namespace rw::html {

// Runs the whole report from the start person (the current row of IndiTbl); false when it
// was cancelled.
bool ModiRegList(ReportRun& run);

} // namespace rw::html
