// The words, captions and effects of the modes for living people.
#include "privacy/LivingMode.h"

namespace rw {

namespace {

// One row of texts per mode: the keyword LivingModeFromKeyword matches, the caption and the
// effect.
struct ModeText {
    LivingMode mode;
    std::string_view keyword;
    std::string_view caption;
    std::string_view effect;
};

// One row for each of the five modes, with distinct keywords, so a keyword leads to at most one
// mode.
constexpr ModeText kTexts[] = {
    {LivingMode::ShowAll, "show", "Show everything", "shown in full"},
    {LivingMode::OmitDates, "omit-dates", "Omit dates", "shown without dates and places"},
    {LivingMode::NameOnly, "name-only", "Name only", "name and family links only"},
    {LivingMode::AsLiving, "living", "\"Living\"", "shown as \"Living\" and the surname"},
    {LivingMode::LeaveOut, "leave-out", "Leave out", "left out of every page"},
};

// Linear search; a mode value with no row falls back to the first row, so it reads as "show" and
// "Show everything".
const ModeText& TextOf(LivingMode mode) {
    for (const ModeText& t : kTexts) {
        if (t.mode == mode) {
            return t;
        }
    }
    return kTexts[0];
}

} // namespace

std::string_view LivingModeKeyword(LivingMode mode) {
    return TextOf(mode).keyword;
}

// Exact, case-sensitive match against each row's keyword: "name-only" gives NameOnly, "Name-Only"
// gives nullopt.
std::optional<LivingMode> LivingModeFromKeyword(std::string_view keyword) {
    for (const ModeText& t : kTexts) {
        if (t.keyword == keyword) {
            return t.mode;
        }
    }
    return std::nullopt;
}

std::string_view LivingModeCaption(LivingMode mode) {
    return TextOf(mode).caption;
}

std::string_view LivingModeEffect(LivingMode mode) {
    return TextOf(mode).effect;
}

} // namespace rw
