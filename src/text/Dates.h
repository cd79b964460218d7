// The year of a stored GEDCOM date.
#pragma once

#include <string_view>

namespace rw {

// The year of a GEDCOM date text ("ABT 1850", "BET 1850 AND 1860", "12 FEB 1750/51"), 0 when
// none is found.
int YearOfDate(std::string_view date);
// The whole number a text starts with (blanks skipped), 0 when it starts with no digit.
long LeadingNumber(std::string_view text);

} // namespace rw
