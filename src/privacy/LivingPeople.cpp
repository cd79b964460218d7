// Deciding who is living: one pass over each of IndiTbl, FamTbl, ChildTbl and PersonMarks,
// then the rules, person by person, on the years gathered.
#include "privacy/LivingPeople.h"

#include "db/Database.h"
#include "db/Individuals.h"
#include "db/RecordSet.h"
#include "db/Sqlite.h"
#include "text/Dates.h"
#include "text/NoCase.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace rw::privacy {

namespace {

// Decides, for every person in the tree, whether they are treated as living and why. Gatherer
// fills the parallel vectors rins and facts from IndiTbl in RIN order. Families and Marks then add
// to those Facts in place, finding people by binary search on rins. Decide turns each Facts into a
// Verdict, and LivingPeople::Find keeps the verdicts beside the RINs for Of. kNoYear marks a
// family year never seen: as the largest int32 it loses to any real year in Earliest, while a
// missing birth stays 0.
constexpr std::int32_t kNoYear = std::numeric_limits<std::int32_t>::max();

// A NULL column yields an empty view. The view points into SQLite's buffer and holds only until
// the statement steps again, so each caller uses it before the next Step.
std::string_view ColumnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text == nullptr
               ? std::string_view()
               : std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
}

// The year of a stored date; 0 when it has none.
std::int32_t YearOf(std::string_view date) {
    return text::TrimBlanks(date).empty() ? 0 : YearOfDate(date);
}

// What the rules go by for one person. The family years are the earliest of each kind, the one
// that decides whether a rule holds.
struct Facts {
    std::int32_t birth = 0; // birth year, else christening year; 0 for none
    bool christening = false;
    bool died = false;
    std::int32_t child = kNoYear;
    std::int32_t marriage = kNoYear;
    std::int32_t parent = kNoYear;
    std::int32_t spouse = kNoYear;
    Evidence mark = Evidence::NoDates; // MarkedDeceased, MarkedPrivate or a RESN, when given
};

// Keeps the smaller year and ignores 0, which means no date; with kept at kNoYear, the years 80,
// 75 and 0 leave 75.
void Earliest(std::int32_t& kept, std::int32_t year) {
    if (year > 0 && year < kept) {
        kept = year;
    }
}

// People must run before Families and Marks, because the later two find people only through rins.
// The Facts pointers Families holds stay valid only because facts no longer grows after People.
class Gatherer {
public:
    explicit Gatherer(db::Database& database) : db_(database) {}

    std::vector<std::int64_t> rins;
    std::vector<Facts> facts;

    // ORDER BY RIN leaves rins ascending, which Find's binary search and LivingPeople's lookups
    // rely on.
    void People() {
        db::Statement st(db_.Handle(),
                         "SELECT RIN, BirtDate, BapmDate, DeatDate, DeatPlac, DeatAge, BuriDate, "
                         "BuriPlac FROM IndiTbl ORDER BY RIN");
        sqlite3_stmt* s = st.Get();
        while (st.Step()) {
            Facts f;
            // The christening stands in only when no birth date is given, as on the pages.
            if (!text::TrimBlanks(ColumnText(s, 1)).empty()) {
                f.birth = YearOf(ColumnText(s, 1));
            } else {
                f.birth = YearOf(ColumnText(s, 2));
                f.christening = f.birth != 0;
            }
            // Any non-blank death date, place or age, or burial date or place, counts as a death;
            // the loop stops at the first one found.
            for (int col = 3; col <= 7 && !f.died; ++col) {
                f.died = !text::TrimBlanks(ColumnText(s, col)).empty();
            }
            rins.push_back(sqlite3_column_int64(s, 0));
            facts.push_back(f);
        }
    }

    // The families: each spouse learns the marriage, the other's birth and the children's
    // births; each child learns the parents' births.
    void Families() {
        struct Family {
            std::int64_t mrin;
            Facts* husband;
            Facts* wife;
            std::int32_t marriage;
        };
        // Families are read whole first, in MRIN order, so the ChildTbl pass can search them; a
        // Husb or Wife with no individual becomes a null pointer.
        std::vector<Family> families;
        {
            db::Statement st(db_.Handle(),
                             "SELECT MRIN, Husb, Wife, MarrDate FROM FamTbl ORDER BY MRIN");
            sqlite3_stmt* s = st.Get();
            while (st.Step()) {
                families.push_back({sqlite3_column_int64(s, 0), Find(sqlite3_column_int64(s, 1)),
                                    Find(sqlite3_column_int64(s, 2)), YearOf(ColumnText(s, 3))});
            }
        }
        for (const Family& f : families) {
            for (Facts* spouse : {f.husband, f.wife}) {
                if (spouse != nullptr) {
                    Earliest(spouse->marriage, f.marriage);
                }
            }
            if (f.husband != nullptr && f.wife != nullptr) {
                Earliest(f.husband->spouse, f.wife->birth);
                Earliest(f.wife->spouse, f.husband->birth);
            }
        }
        db::Statement st(db_.Handle(), "SELECT MRIN, RIN FROM ChildTbl ORDER BY MRIN");
        sqlite3_stmt* s = st.Get();
        // Both queries are ordered by MRIN, so each search starts from the family found last and
        // only moves forward.
        auto family = families.begin();
        while (st.Step()) {
            const std::int64_t mrin = sqlite3_column_int64(s, 0);
            family = std::lower_bound(family, families.end(), mrin,
                                      [](const Family& f, std::int64_t m) { return f.mrin < m; });
            // A child row whose MRIN lies past every family ends the pass, since all later rows
            // have larger MRINs.
            if (family == families.end()) {
                break;
            }
            // lower_bound lands on a larger MRIN when the child's family is not in FamTbl; such
            // rows, and child RINs not in IndiTbl, are skipped.
            Facts* child = family->mrin == mrin ? Find(sqlite3_column_int64(s, 1)) : nullptr;
            if (child == nullptr) {
                continue;
            }
            for (Facts* parent : {family->husband, family->wife}) {
                if (parent != nullptr) {
                    Earliest(parent->child, child->birth);
                    Earliest(child->parent, parent->birth);
                }
            }
        }
    }

    void Marks() {
        if (!db_.HasTable("PersonMarks")) {
            return; // a tree of an earlier stored format, opened for reading
        }
        db::Statement st(db_.Handle(), "SELECT RIN, Died, Resn, Mark FROM PersonMarks");
        sqlite3_stmt* s = st.Get();
        while (st.Step()) {
            Facts* f = Find(sqlite3_column_int64(s, 0));
            if (f == nullptr) {
                continue;
            }
            // Died only adds a death; a 0 there never clears one read from IndiTbl.
            f->died = f->died || sqlite3_column_int64(s, 1) != 0;
            const std::string_view resn = text::TrimBlanks(ColumnText(s, 2));
            const std::string_view mark = ColumnText(s, 3);
            // One mark is kept, in this precedence: the user's private mark, RESN confidential,
            // RESN privacy, then the user's deceased mark. A row with RESN privacy and a deceased
            // mark yields ResnPrivacy, and a row with none of these leaves NoDates.
            if (mark == "private") {
                f->mark = Evidence::MarkedPrivate;
            } else if (text::EqualNoCase(resn, "confidential")) {
                f->mark = Evidence::ResnConfidential;
            } else if (text::EqualNoCase(resn, "privacy")) {
                f->mark = Evidence::ResnPrivacy;
            } else if (mark == "deceased") {
                f->mark = Evidence::MarkedDeceased;
            }
        }
    }

private:
    // Binary search on the ascending rins; null for a RIN not read from IndiTbl.
    Facts* Find(std::int64_t rin) {
        const auto it = std::lower_bound(rins.begin(), rins.end(), rin);
        return it != rins.end() && *it == rin ? &facts[static_cast<std::size_t>(it - rins.begin())]
                                              : nullptr;
    }

    db::Database& db_;
};

// Private and RESN marks win over everything, even a given death. Next come a death and the
// deceased mark, then the dated rules in the order birth, child, marriage, parent, spouse; the
// first rule that holds names the evidence.
Verdict Decide(const Facts& f, const LivingRules& rules) {
    const int n = rules.years;
    // Each rule: a year before its bound means the person has died.
    const auto before = [&](std::int32_t year, int yearsAgo) {
        // year > 0 skips a missing birth, and year != kNoYear skips an unseen family year. The
        // strict < keeps a person born exactly N years ago living: with N = 100, a birth at
        // thisYear − 100 is not before thisYear − 100.
        return year != kNoYear && year > 0 && year < rules.thisYear - yearsAgo;
    };
    if (f.mark == Evidence::MarkedPrivate || f.mark == Evidence::ResnConfidential ||
        f.mark == Evidence::ResnPrivacy) {
        return {true, f.mark, 0};
    }
    if (f.died) {
        return {false, Evidence::DeathGiven, 0};
    }
    if (f.mark == Evidence::MarkedDeceased) {
        return {false, Evidence::MarkedDeceased, 0};
    }
    const Evidence own = f.christening ? Evidence::Christening : Evidence::Birth;
    if (before(f.birth, n)) {
        return {false, own, f.birth};
    }
    // With N = 100, a child born at thisYear − 89 is before thisYear − 88 and makes the parent
    // deceased, while one born at thisYear − 88 does not.
    if (before(f.child, n - kParentAgeAtChild)) {
        return {false, Evidence::Child, f.child};
    }
    if (before(f.marriage, n - kAgeAtMarriage)) {
        return {false, Evidence::Marriage, f.marriage};
    }
    if (before(f.parent, n + kParentOlderBy)) {
        return {false, Evidence::Parent, f.parent};
    }
    if (before(f.spouse, n + kSpouseOlderBy)) {
        return {false, Evidence::Spouse, f.spouse};
    }
    // Living: say what the rules had to go by, the person's own dates first.
    const std::pair<Evidence, std::int32_t> known[] = {{own, f.birth},
                                                       {Evidence::Child, f.child},
                                                       {Evidence::Marriage, f.marriage},
                                                       {Evidence::Parent, f.parent},
                                                       {Evidence::Spouse, f.spouse}};
    // The first available year in this order is reported, so a living person with a birth or
    // christening year is always reported by it, even when family years exist.
    for (const auto& [evidence, year] : known) {
        if (year != kNoYear && year > 0) {
            return {true, evidence, year};
        }
    }
    return {true, Evidence::NoDates, 0};
}

} // namespace

std::string ReasonText(const Verdict& v) {
    const std::string year = std::to_string(v.year);
    std::string dated;
    switch (v.evidence) {
    case Evidence::NoDates:
        return "no death or burial; no dates";
    case Evidence::Birth:
        dated = "born " + year;
        break;
    case Evidence::Christening:
        dated = "christened " + year;
        break;
    case Evidence::Child:
        dated = "a child born " + year;
        break;
    case Evidence::Marriage:
        dated = "married " + year;
        break;
    case Evidence::Parent:
        dated = "a parent born " + year;
        break;
    case Evidence::Spouse:
        dated = "a spouse born " + year;
        break;
    case Evidence::DeathGiven:
        return "a death or burial is given";
    case Evidence::MarkedDeceased:
        return "marked deceased";
    case Evidence::MarkedPrivate:
        return "marked private";
    case Evidence::ResnConfidential:
        return "RESN confidential";
    case Evidence::ResnPrivacy:
        return "RESN privacy";
    }
    // Only dated verdicts reach here; living ones get the prefix, giving "no death or burial; born
    // 1952" beside a deceased "born 1870".
    return v.living ? "no death or burial; " + dated : dated;
}

// localtime_r is the POSIX reentrant form; tm_year counts from 1900, hence the addition.
int ThisYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

LivingPeople LivingPeople::Find(db::Database& database, const LivingRules& rules) {
    Gatherer g(database);
    g.People();
    g.Families();
    g.Marks();
    LivingPeople people;
    people.verdicts_.reserve(g.facts.size());
    for (const Facts& f : g.facts) {
        people.verdicts_.push_back(Decide(f, rules));
        people.livingCount_ += people.verdicts_.back().living ? 1 : 0;
    }
    people.rins_ = std::move(g.rins);
    const std::size_t count = people.rins_.size();
    // A direct table is built only when RINs start above 0 and the largest is at most 2 × count +
    // 1024, which bounds its size. For example, 500 people numbered 1 to 500 give a 501-entry
    // table, while one RIN of 1000000 among them leaves Of on binary search. Entries hold position
    // + 1, so 0 means no person.
    if (count > 0 && people.rins_.front() > 0 &&
        people.rins_.back() <= static_cast<std::int64_t>(2 * count + 1024)) {
        people.byRin_.assign(static_cast<std::size_t>(people.rins_.back()) + 1, 0);
        for (std::size_t i = 0; i < count; ++i) {
            people.byRin_[static_cast<std::size_t>(people.rins_[i])] =
                static_cast<std::uint32_t>(i + 1);
        }
    }
    return people;
}

// Both paths give the same answer, and the table only saves the search. A RIN that is 0, negative,
// past the table or absent yields not living with NoDates.
Verdict LivingPeople::Of(std::int64_t rin) const {
    if (!byRin_.empty()) {
        const std::uint32_t at = rin > 0 && static_cast<std::size_t>(rin) < byRin_.size()
                                     ? byRin_[static_cast<std::size_t>(rin)]
                                     : 0;
        return at != 0 ? verdicts_[at - 1] : Verdict{false, Evidence::NoDates, 0};
    }
    const auto it = std::lower_bound(rins_.begin(), rins_.end(), rin);
    if (it == rins_.end() || *it != rin) {
        return {false, Evidence::NoDates, 0};
    }
    return verdicts_[static_cast<std::size_t>(it - rins_.begin())];
}

std::string LivingWarning(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " person" : " people") +
           " in this tree may be living. Their details will be published.";
}

// Walks IndiTbl in its Name index order and keeps only the living. people must come from Find on
// the same database, since a RIN Find never read counts as not living.
std::vector<LivingEntry> ListLiving(db::Database& database, const LivingPeople& people) {
    std::vector<LivingEntry> list;
    const std::unique_ptr<db::RecordSet> indi = database.OpenRecordSet("IndiTbl");
    for (indi->SetIndex("Name"); !indi->Eof(); indi->MoveNext()) {
        const std::int64_t rin = indi->Number("RIN");
        if (const Verdict v = people.Of(rin); v.living) {
            list.push_back({rin, db::IndiName(*indi), ReasonText(v)});
        }
    }
    return list;
}

} // namespace rw::privacy
