// Taking a GEDCOM line apart.
#include "gedcom/GedcomLine.h"

namespace rw::gedcom {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
    while (i < s.size() && IsBlank(s[i])) {
        ++i;
    }
    return i;
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

// Builds the line only on success: every early return gives a default GedcomLine with valid false.
// The views point into s, so s must outlive the result. Blanks are only space and tab, so any
// other control character stays in the tag or value.
GedcomLine ParseLine(std::string_view s) {
    GedcomLine line;
    std::size_t i = SkipBlanks(s, 0);
    const std::size_t levelStart = i;
    int level = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // Once the level reaches 99 it stops growing, so a long run of digits cannot overflow the
        // int.
        level = level < 99 ? level * 10 + (s[i] - '0') : 99;
        ++i;
    }
    // The level must end at a blank or at the end of the text. A bare "0" passes here but fails
    // below for want of a tag.
    if (i == levelStart || (i < s.size() && !IsBlank(s[i]))) {
        return line; // no level, or a level run into other text ("1NAME", "0x")
    }
    i = SkipBlanks(s, i);
    // The xref keeps both its @ signs. An @ with no closing one makes the whole line invalid.
    if (i < s.size() && s[i] == '@') {
        const std::size_t close = s.find('@', i + 1);
        if (close == std::string_view::npos) {
            return line;
        }
        line.xref = s.substr(i, close - i + 1);
        i = SkipBlanks(s, close + 1);
    }
    const std::size_t tagStart = i;
    while (i < s.size() && !IsBlank(s[i])) {
        ++i;
    }
    if (i == tagStart) {
        return line;
    }
    line.tag = s.substr(tagStart, i - tagStart);
    if (i < s.size()) {
        // Only one blank is skipped, so raw and value keep any further leading blanks. For "1 CONC
        // ab  ", raw is "ab  " and value is "ab".
        line.raw = s.substr(i + 1); // after exactly one delimiting blank
    }
    line.value = TrimEnd(line.raw);
    line.level = level;
    line.valid = true;
    return line;
}

// At least three characters, with @ at both ends and none between: "@@" and "@A@B@" are not
// pointers.
bool IsPointer(std::string_view value) {
    return value.size() >= 3 && value.front() == '@' && value.back() == '@' &&
           value.find('@', 1) == value.size() - 1;
}

} // namespace rw::gedcom
