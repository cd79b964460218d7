// The year of a stored GEDCOM date.
#include "text/Dates.h"

#include "text/Utf8.h"

#include <string>

namespace rw {

using text::CharCount;
using text::CharSlice;
using text::TrimBlanks;

namespace {

// Finds the year in a GEDCOM date text. YearOfDate drops a leading BEF, AFT, ABT, EST or BET and
// everything up to an AND. It then keeps the last four characters, or joins a dual year around a
// slash, and reads the number they start with through LeadingNumber. LastChars counts characters,
// not bytes, and returns short text whole. "BET 1850 AND 1860" becomes "1850 AND 1860", then
// "1860", and gives 1860.
std::string_view LastChars(std::string_view s, std::size_t n) {
    const std::size_t count = CharCount(s);
    return count <= n ? s : CharSlice(s, count - n);
}

} // namespace

long LeadingNumber(std::string_view text) {
    // Only spaces are skipped; when the text is empty or holds nothing but spaces, i passes the
    // end and 0 results. Digits past the cap are consumed but ignored.
    std::size_t i = text.find_first_not_of(' ');
    long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (n < 100000000) { // years never need more; keeps absurd digit runs from overflowing
            n = n * 10 + (text[i] - '0');
        }
    }
    return n;
}

int YearOfDate(std::string_view date) {
    std::string t(date);
    const std::string_view head = CharSlice(t, 0, 3);
    if (head == "BEF" || head == "AFT" || head == "ABT" || head == "EST" || head == "BET") {
        t = std::string(TrimBlanks(CharSlice(t, 3)));
    }
    if (const auto a = t.find("AND"); a != std::string::npos) {
        t = std::string(TrimBlanks(std::string_view(t).substr(a + 3)));
    }
    const auto slash = t.find('/');
    if (slash == std::string::npos) {
        t = std::string(LastChars(t, 4));
    } else {
        const std::string_view after = TrimBlanks(std::string_view(t).substr(slash + 1));
        const std::string_view before =
            TrimBlanks(LastChars(std::string_view(t).substr(0, slash), 4));
        const std::size_t la = CharCount(after);
        const std::size_t lb = CharCount(before);
        // For "12 FEB 1750/51", before is "1750" and after is "51"; lb 4 > la 2, so "17" leads
        // "51" and the year is 1751. Equal lengths take after whole, and a longer after yields
        // before.
        if (la == lb) {
            t = std::string(after);
        } else if (lb > la) {
            t = std::string(CharSlice(before, 0, lb - la)) + std::string(after);
        } else {
            t = std::string(before);
        }
    }
    return static_cast<int>(LeadingNumber(t));
}

} // namespace rw
