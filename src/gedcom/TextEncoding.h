// The encodings a GEDCOM file may be written in, and the decoding of one line of it to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rw::gedcom {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Ansel, Windows1252 };

// The character set a header line declares ("1 CHAR UTF-8", "1 CHAR ANSEL"): Utf8 or Ansel,
// or Windows1252 for every other line and every other declaration.
TextEncoding DeclaredEncoding(std::string_view line);

// Appends the UTF-8 form of raw, the bytes of one line in the given encoding, to out.
// Decoding never fails and never yields invalid UTF-8: a byte that does not belong to a valid
// UTF-8 sequence is read as its Windows-1252 character, an unpaired UTF-16 surrogate becomes
// U+FFFD, and NUL characters, which no text of a family tree can hold, are left out.
void DecodeLine(TextEncoding encoding, std::string_view raw, std::string& out);

// The Windows-1252 character of one byte, as UTF-8.
std::string_view Windows1252Char(unsigned char byte);

// Length of the well-formed UTF-8 sequence at the start of s, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view s);

} // namespace rw::gedcom
