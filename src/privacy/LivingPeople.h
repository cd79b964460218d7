// Who is treated as living, and why. A person is deceased when the file gave a death or a
// burial, when their birth (else christening) year is more than N years ago, when the family
// says so (a child born more than N - 12 years ago, a marriage more than N - 14 years ago, a
// parent born more than N + 60 years ago, a spouse born more than N + 20 years ago), or when
// the user marked them deceased; living otherwise. The user's "private" mark and the file's
// RESN confidential or privacy keep a person living whatever the dates say.
#pragma once

#include "privacy/LivingMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw::db {
class Database;
}

namespace rw::privacy {

// The fixed numbers of the family rules, named in the help.
inline constexpr int kParentAgeAtChild = 12; // a parent is at least 12 at a child's birth
inline constexpr int kAgeAtMarriage = 14;    // and at least 14 at a marriage
inline constexpr int kParentOlderBy = 60;    // a parent born 60 years before the person
inline constexpr int kSpouseOlderBy = 20;    // a spouse born 20 years before the person

// What decided a verdict: for the deceased the rule that holds, for the living the marks or
// the latest date the rules could go by.
enum class Evidence : std::uint8_t {
    NoDates,
    Birth,
    Christening,
    Child,
    Marriage,
    Parent,
    Spouse,
    DeathGiven,
    MarkedDeceased,
    MarkedPrivate,
    ResnConfidential,
    ResnPrivacy,
};

struct Verdict {
    bool living = true;
    Evidence evidence = Evidence::NoDates;
    std::int32_t year = 0; // the year of a dated evidence
};

// "no death or burial; born 1952", "a child born 1870", "marked private", "RESN confidential".
std::string ReasonText(const Verdict& verdict);

struct LivingRules {
    int years = kDefaultLivingYears;
    int thisYear = 0; // the calendar year the rules count back from
};

// The calendar year of today, local time.
int ThisYear();

class LivingPeople {
public:
    LivingPeople() = default;
    // Reads the tree's people, families, children and marks in a few queries and decides
    // every person at once.
    static LivingPeople Find(db::Database& database, const LivingRules& rules);

    // The verdict on rin; a RIN the tree does not hold names no one to protect: not living.
    Verdict Of(std::int64_t rin) const;
    bool IsLiving(std::int64_t rin) const { return Of(rin).living; }
    std::int64_t LivingCount() const { return livingCount_; }
    std::int64_t PersonCount() const { return static_cast<std::int64_t>(rins_.size()); }

private:
    std::vector<std::int64_t> rins_; // ascending
    std::vector<Verdict> verdicts_;  // by the position of the RIN in rins_
    // RIN -> position + 1 (0: no such person), while RINs run densely from 1, as the import
    // numbers them: a report asks for every person it writes, often several times.
    std::vector<std::uint32_t> byRin_;
    std::int64_t livingCount_ = 0;
};

// "<n> people in this tree may be living. Their details will be published.": what a run in
// the mode ShowAll says before it publishes n people treated as living.
std::string LivingWarning(std::int64_t n);

// One line of the list before publishing.
struct LivingEntry {
    std::int64_t rin;
    std::string name;
    std::string reason;
};
// The people treated as living, in name order (surname, then given names).
std::vector<LivingEntry> ListLiving(db::Database& database, const LivingPeople& people);

} // namespace rw::privacy
