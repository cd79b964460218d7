// Contrast ratio of two colour values, from the relative luminance of each (sRGB channels
// made linear, weighted by how bright the eye sees red, green and blue).
#include "options/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {

double Linear(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t color) {
    return 0.2126 * Linear(color & 0xFFU) + 0.7152 * Linear((color >> 8) & 0xFFU) +
           0.0722 * Linear((color >> 16) & 0xFFU);
}

} // namespace

std::optional<double> ContrastRatio(std::int64_t a, std::int64_t b) {
    if (a < 0 || a > 0xFFFFFF || b < 0 || b > 0xFFFFFF) {
        return std::nullopt;
    }
    const double la = Luminance(static_cast<std::uint32_t>(a));
    const double lb = Luminance(static_cast<std::uint32_t>(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string ContrastText(double ratio) {
    const long tenths = static_cast<long>(std::floor(ratio * 10.0));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ":1";
}

} // namespace rw
