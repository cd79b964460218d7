// The text of a note as its NOTE, CONT and CONC lines build it.
#pragma once

#include "gedcom/GedcomLine.h"

#include <string>

namespace rw::gedcom {

// The paragraph break in front of every note of an individual but the first.
inline constexpr std::string_view kParagraphBreak = "\r\n\r\n";

// Appends the piece of a NOTE or CONT line, trimmed and followed by one blank, or of a CONC
// line, joined to the piece before it with no blank between: the blanks the file put at the
// end of that piece (kept in trailing) or at the start of this one are the only ones.
void AppendNotePiece(std::string& text, std::string& trailing, const GedcomLine& line);

} // namespace rw::gedcom
