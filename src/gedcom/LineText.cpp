// The head of a level-0 line: words are separated by spaces; a cross-reference runs from its
// first "@" to the next one.
#include "gedcom/LineText.h"

namespace rw::gedcom {

namespace {

std::size_t SkipSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    return i;
}

std::size_t WordEnd(std::string_view s, std::size_t i) {
    const auto end = s.find(' ', i);
    return end == std::string_view::npos ? s.size() : end;
}

} // namespace

std::string_view RecordHead(std::string_view line) {
    std::size_t i = SkipSpaces(line, WordEnd(line, 0)); // past the level
    if (i < line.size() && line[i] == '@') {
        const auto close = line.find('@', i + 1);
        i = SkipSpaces(line, close == std::string_view::npos ? WordEnd(line, i) : close + 1);
    }
    return line.substr(0, WordEnd(line, i));
}

} // namespace rw::gedcom
