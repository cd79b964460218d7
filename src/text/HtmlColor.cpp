// Colour values as HTML colour text.
#include "text/HtmlColor.h"

#include <cstdio>

namespace rw {

std::string HtmlColor(std::int64_t color) {
    if (color < 0 || color > 0xFFFFFF) {
        return {};
    }
    const auto c = static_cast<std::uint32_t>(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFFU, (c >> 8) & 0xFFU,
                  (c >> 16) & 0xFFU);
    return text;
}

} // namespace rw
