// The "Omit Dates if born after" test of one individual.
#include "options/WithholdDates.h"

#include "db/RecordSet.h"
#include "text/Dates.h"
#include "text/Utf8.h"

namespace rw {

using text::TrimBlanks;

bool WithholdDates(const db::RecordSet& indi, const HtmlOptions& options) {
    if (!indi.HasCurrent() || !options.OmitDates) {
        return false;
    }
    // AftYear is text; LeadingNumber turns it into the year compared against.
    const long after = LeadingNumber(options.AftYear);
    const std::string birth = indi.Text("BirtDate");
    if (!TrimBlanks(birth).empty()) {
        // The birth date decides whenever its text is not blank; the christening date is used only
        // when it is, and with both blank the dates are kept. If YearOfDate gives 1950 and the
        // bound is 1930, the result is true.
        return YearOfDate(birth) > after;
    }
    const std::string christening = indi.Text("BapmDate");
    if (!TrimBlanks(christening).empty()) {
        return YearOfDate(christening) > after;
    }
    return false;
}

} // namespace rw
