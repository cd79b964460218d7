// The "Omit Dates if born after" test of one individual.
#pragma once

#include "options/HtmlOptions.h"

namespace rw {
namespace db {
class RecordSet;
}

// True when the dates of the current individual must not be written: "Omit Dates if born
// after" is ticked and the birth (else christening) year is after AftYear. False when the
// record set has no current individual.
bool WithholdDates(const db::RecordSet& indi, const HtmlOptions& options);

} // namespace rw
