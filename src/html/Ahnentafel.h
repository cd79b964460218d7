// The ahnentafel: the start person and every known ancestor, numbered 1, 2n (father),
// 2n + 1 (mother), under generation headings on page 1.
#pragma once

#include "html/ReportRun.h"

namespace rw::html {

// Runs the whole report from the start person (the current row of IndiTbl); false when it
// was cancelled (a cancelled walk still writes the rows stored so far).
bool AhnenList(ReportRun& run);

} // namespace rw::html
