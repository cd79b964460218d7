// How well one stored colour reads on another: the contrast ratio of their relative
// luminances, as accessibility checkers measure it. The option checks use it to warn when the
// chosen text or link colour is hard to read on the page background.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rw {

// Text and links read comfortably for most readers from this ratio on.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colour values (red + 256 × green + 65536 × blue), from 1 (the
// same luminance) to 21 (black on white); nothing when either value is not a colour.
std::optional<double> ContrastRatio(std::int64_t a, std::int64_t b);

// A ratio as the user reads it, "3.9:1": rounded down to one decimal, so a ratio just short
// of the readable one never shows as reaching it.
std::string ContrastText(double ratio);

} // namespace rw
