// How the pages show the people treated as living, and for how many years after a birth a
// person without a death may still be living.
#pragma once

#include <optional>
#include <string_view>

namespace rw {

// In the order the options dialog lists them; ShowAll writes the pages as they always were.
enum class LivingMode { ShowAll, OmitDates, NameOnly, AsLiving, LeaveOut };

inline constexpr int kDefaultLivingYears = 100;
// The years a user may choose: a person is at least 12 at a child's birth, so fewer than 20
// years would call children of the living deceased.
inline constexpr int kFewestLivingYears = 20;
inline constexpr int kMostLivingYears = 200;

// "show", "omit-dates", "name-only", "living", "leave-out": the CLI's word and the stored value.
std::string_view LivingModeKeyword(LivingMode mode);
std::optional<LivingMode> LivingModeFromKeyword(std::string_view keyword);
// "Show everything", "Omit dates", "Name only", "\"Living\"", "Leave out".
std::string_view LivingModeCaption(LivingMode mode);
// How a person treated as living appears on the pages in this mode.
std::string_view LivingModeEffect(LivingMode mode);
// Every mode, in list order.
inline constexpr LivingMode kLivingModes[] = {LivingMode::ShowAll, LivingMode::OmitDates,
                                              LivingMode::NameOnly, LivingMode::AsLiving,
                                              LivingMode::LeaveOut};

} // namespace rw
