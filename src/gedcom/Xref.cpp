// Taking the number out of a cross-reference: characters in front of it are removed until what
// is left reads as a number (an optional sign, digits and at most one decimal point).
#include "gedcom/Xref.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace rw::gedcom {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the number of text starts: the first position from which the rest reads as a number,
// found in one pass from the end (removing one character at a time would take quadratic time
// on a long run of digits). npos when no such position exists.
std::size_t NumberStart(std::string_view text) {
    std::size_t start = text.size(); // the run of digits and points that ends the text
    std::size_t lastDigit = std::string_view::npos;
    std::size_t points = 0;
    std::size_t secondLastPoint = std::string_view::npos;
    std::size_t lastPoint = std::string_view::npos;
    while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) {
        --start;
        if (text[start] == '.') {
            ++points;
            if (lastPoint == std::string_view::npos) {
                lastPoint = start;
            } else if (secondLastPoint == std::string_view::npos) {
                secondLastPoint = start;
            }
        } else if (lastDigit == std::string_view::npos) {
            lastDigit = start;
        }
    }
    if (lastDigit == std::string_view::npos) {
        return std::string_view::npos;
    }
    const std::size_t from =
        secondLastPoint == std::string_view::npos ? start : secondLastPoint + 1;
    if (from > lastDigit) {
        return std::string_view::npos;
    }
    if (from == start && start > 0 && (text[start - 1] == '+' || text[start - 1] == '-')) {
        return start - 1;
    }
    return from;
}

} // namespace

Xref GetXref(std::string_view line) {
    Xref xref;
    const auto first = line.find('@');
    if (first == std::string_view::npos) {
        return xref;
    }
    const auto second = line.find('@', first + 1);
    if (second == std::string_view::npos) {
        return xref;
    }
    xref.text = line.substr(first + 1, second - first - 1);
    const std::size_t start = NumberStart(xref.text);
    if (start == std::string_view::npos) {
        return xref;
    }
    std::string_view number = xref.text.substr(start);
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-') {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return xref; // too long to be a number of a record
    }
    // Rounded to the nearest whole number, halves to even, as a 32-bit record field takes it.
    value = std::nearbyint(negative ? -value : value);
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max()) {
        xref.number = static_cast<std::int32_t>(value);
    }
    return xref;
}

} // namespace rw::gedcom
