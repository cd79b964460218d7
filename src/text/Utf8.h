// Character counting on UTF-8 text: lengths and positions count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rw::text {

// Number of characters (code points) in s.
std::size_t CharCount(std::string_view s);
// Byte offset of the character at position pos (0-based); s.size() when pos is past the end.
std::size_t ByteOffset(std::string_view s, std::size_t pos);
// The characters from pos, at most count of them.
std::string_view CharSlice(std::string_view s, std::size_t pos,
                           std::size_t count = std::string_view::npos);
// s with blanks removed at both ends (blanks only, not tabs or line ends).
std::string_view TrimBlanks(std::string_view s);
// True when s is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

} // namespace rw::text
