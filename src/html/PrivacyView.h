// What a run shows of each person under the tree's mode for living people, and the filters
// that keep the rest off the pages: a row read for a report has what the mode withholds
// blanked before any builder sees it.
#pragma once

#include "db/RecordSet.h"
#include "privacy/LivingMode.h"
#include "privacy/LivingPeople.h"

#include <cstdint>

namespace rw::html {

// How one person appears, from the whole to nothing. The deceased, and everyone when the mode
// is ShowAll, are shown InFull.
enum class Shown : std::uint8_t { InFull, WithoutDates, NameOnly, AsLiving, LeftOut };

Shown ShownAs(const privacy::LivingPeople& living, LivingMode mode, std::int64_t rin);

// Blanks, in each row of an IndiTbl record set, what the mode withholds of a person treated as
// living: from NameOnly on every date, place, age, title, occupation and reference; AsLiving
// gives the given names "Living"; LeftOut the name "Private". WithoutDates changes no field:
// the builders withhold those dates as "Omit Dates if born after" does.
db::RecordSet::RowFilter IndividualsFilter(const db::RecordSet& indi,
                                           const privacy::LivingPeople& living, LivingMode mode);
// Blanks, in each row of a FamTbl record set, the marriage date and place of a couple of whom
// one is treated as living, in every mode but ShowAll.
db::RecordSet::RowFilter FamiliesFilter(const db::RecordSet& fam,
                                        const privacy::LivingPeople& living, LivingMode mode);

} // namespace rw::html
