// Cross-references of a GEDCOM line (@I12@, @F3@) and the numbers the import knows them by.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rw::gedcom {

struct Xref {
    // The text between the first pair of "@" signs; empty when the line has fewer than two.
    std::string_view text;
    // The number inside it: the text with the characters in front of its number removed
    // ("I12" gives 12, "P0012" gives 12, "F1.5" gives 2). Nothing when no number is left, or
    // when the number does not fit 32 bits.
    std::optional<std::int32_t> number;
};

// The cross-reference between the first pair of "@" signs of a line.
Xref GetXref(std::string_view line);

} // namespace rw::gedcom
