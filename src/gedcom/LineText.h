// Fixed positions in an import line: characters counted from 1, as the dispatcher and the
// handlers take tags and values.
#pragma once

#include "text/Utf8.h"

#include <string_view>

namespace rw::gedcom {

// count characters of line from position from (1-based); shorter or empty past the end.
inline std::string_view Chars(std::string_view line, std::size_t from, std::size_t count) {
    return text::CharSlice(line, from - 1, count);
}

// Everything of line from position from (1-based).
inline std::string_view CharsFrom(std::string_view line, std::size_t from) {
    return text::CharSlice(line, from - 1);
}

// The part of a level-0 line that names its record: the level, the cross-reference and the
// tag, without the text that may follow the tag ("0 @N1@ NOTE Born in INDIANA" gives
// "0 @N1@ NOTE").
std::string_view RecordHead(std::string_view line);

} // namespace rw::gedcom
