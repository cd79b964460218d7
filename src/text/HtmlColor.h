// Colour values (red + 256 × green + 65536 × blue) as HTML colour text.
#pragma once

#include <cstdint>
#include <string>

namespace rw {

// "#RRGGBB" for a colour value; the empty text for a value outside 0..16777215.
std::string HtmlColor(std::int64_t color);

} // namespace rw
