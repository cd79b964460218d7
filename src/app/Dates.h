// The year of a stored GEDCOM date, and the "Omit Dates if born after" test.
#pragma once

#include <string_view>

namespace rw {
namespace db {
class RecordSet;
}
struct HtmlOptions;

// The year of a GEDCOM date text ("ABT 1850", "BET 1850 AND 1860", "12 FEB 1750/51"), 0 when
// none is found.
int YearOfDate(std::string_view date);
// The whole number a text starts with (blanks skipped), 0 when it starts with no digit.
long LeadingNumber(std::string_view text);
// True when the dates of the current individual must not be written: "Omit Dates if born
// after" is ticked and the birth (else christening) year is after AftYear. False when the
// record set has no current individual.
bool WithholdDates(const db::RecordSet& indi, const HtmlOptions& options);

} // namespace rw
