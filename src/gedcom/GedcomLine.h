// One line of a GEDCOM file taken apart once: level, cross-reference, tag and value.
#pragma once

#include <string_view>

namespace rw::gedcom {

struct GedcomLine {
    bool valid = false;     // the line starts with a level and has a tag
    int level = 0;          // 0 to 99; deeper levels read as 99
    std::string_view xref;  // "@I1@" in "0 @I1@ INDI"; empty when the line has none
    std::string_view tag;   // "INDI", "NAME", "_MILT"; matched exactly
    std::string_view value; // the text after the tag and its one delimiting blank, trailing
                            // blanks removed
    std::string_view raw;   // the same text with its trailing blanks (a CONC piece keeps them)
};

// Any leading white space, the level digits, blanks, an optional @xref@, blanks, the tag, then
// one blank and the value. More than one blank between the parts is tolerated; a line without
// a level or a tag is not valid and is skipped.
GedcomLine ParseLine(std::string_view line);

// True when value is a pointer to a record ("@N1@") and nothing else.
bool IsPointer(std::string_view value);

} // namespace rw::gedcom
