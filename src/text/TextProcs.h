// Text procedures several subsystems share: display names, short paths, fixed-width numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rw {

// Trimmed given names + " " + trimmed surname, then ", " + trimmed title when there is one.
std::string FormatName(std::string_view givenNames, std::string_view surname,
                       std::string_view title);
// A path for a dialog line: unchanged up to 50 characters, else the first three characters,
// "..." and the last two components ("/" separates them).
std::string ShortenPath(std::string_view path);
// The value's text, trimmed, given leading zeros, cut to its last width characters.
std::string ZeroPad(std::string_view value, int width);
std::string ZeroPad(std::int64_t value, int width);
// The value's text, trimmed, led by fill repeated (width − its length) times; never cut.
std::string PadLeft(std::string_view value, int width, std::string_view fill);
std::string PadLeft(std::int64_t value, int width, std::string_view fill);
// text joined to itself count times; empty when count is 0 or less.
std::string RepeatText(std::string_view text, int count);
// True when the first character, in upper case, lies from "A" to "Z".
bool StartsWithLetter(std::string_view text);

} // namespace rw
