// The tree's choice for living people: the mode of the pages and the years after a birth in
// which a person without a death may be living. Kept in the tree's settings.
#pragma once

#include "privacy/LivingMode.h"

#include <optional>
#include <string_view>

namespace rw::db {
class Database;
}

namespace rw::privacy {

struct PrivacyChoice {
    LivingMode mode = LivingMode::ShowAll;
    int years = kDefaultLivingYears;
};

// The stored choice; a value another program could have written wrongly reads as the default.
PrivacyChoice ReadPrivacyChoice(db::Database& database);
// Writes the values that differ from the stored ones. Throws StoreError when it cannot.
void WritePrivacyChoice(db::Database& database, const PrivacyChoice& choice);
// The years of a text: a whole number from kFewestLivingYears to kMostLivingYears.
std::optional<int> LivingYearsFromText(std::string_view text);

} // namespace rw::privacy
