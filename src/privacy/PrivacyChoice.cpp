// The tree's choice for living people, in its settings.
#include "privacy/PrivacyChoice.h"

#include "db/TreeSettings.h"

#include <charconv>
#include <string>

namespace rw::privacy {

namespace {
// Stores the living-people mode and years as two tree settings, the mode as its keyword and the
// years in decimal. ReadPrivacyChoice starts from the defaults and replaces each one only with a
// stored value that parses, so a bad value leaves just that default. WritePrivacyChoice reads
// first and writes only the values that changed. A setting never stored reads as the default, so
// saving the default writes nothing.
constexpr std::string_view kModeKey = "Privacy.Living";
constexpr std::string_view kYearsKey = "Privacy.LivingYears";
} // namespace

std::optional<int> LivingYearsFromText(std::string_view text) {
    int years = 0;
    // from_chars accepts no leading blank or '+', and the whole text must be the number: "100"
    // gives 100, while "100 " and "15" give nullopt.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), years);
    if (ec != std::errc() || end != text.data() + text.size() || years < kFewestLivingYears ||
        years > kMostLivingYears) {
        return std::nullopt;
    }
    return years;
}

PrivacyChoice ReadPrivacyChoice(db::Database& database) {
    PrivacyChoice choice;
    if (const auto mode = db::ReadSetting(database, kModeKey)) {
        choice.mode = LivingModeFromKeyword(*mode).value_or(choice.mode);
    }
    if (const auto years = db::ReadSetting(database, kYearsKey)) {
        choice.years = LivingYearsFromText(*years).value_or(choice.years);
    }
    return choice;
}

void WritePrivacyChoice(db::Database& database, const PrivacyChoice& choice) {
    const PrivacyChoice stored = ReadPrivacyChoice(database);
    if (stored.mode != choice.mode) {
        db::WriteSetting(database, kModeKey, LivingModeKeyword(choice.mode));
    }
    if (stored.years != choice.years) {
        db::WriteSetting(database, kYearsKey, std::to_string(choice.years));
    }
}

} // namespace rw::privacy
