// The families and children of a person, read once into memory so that the descendant walks
// need not keep record-set positions across their steps.
#pragma once

#include "html/ReportRun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw::html {

struct Marriage {
    std::int64_t mrin = 0;
    std::int64_t spouse = 0; // the other partner of the family row, 0 when there is none
    std::int64_t marrNo = 0;
    std::string marrDate;
    std::string marrPlac;
    std::string div;
};

// The families in which the person is husband or wife, as the family rows' Husb and Wife say
// (the person's sex plays no part): those with a marriage number of 1 or more, in MarrNo
// order. A person who is husband of one family and wife of another (a data error, or a couple
// recorded in either role) gets both, each once; families of one marriage number come in the
// order they were stored, whichever role the person has in them.
std::vector<Marriage> FamiliesOf(ReportRun& run, std::int64_t rin);
// The person's marriages as the descendant walks take them: the families of FamiliesOf when
// the first of them has marriage number 1, none otherwise (the person counts as unmarried).
std::vector<Marriage> MarriagesOf(ReportRun& run, std::int64_t rin);
// The children of a family in the order their links were stored.
std::vector<std::int64_t> ChildrenOf(ReportRun& run, std::int64_t mrin);

} // namespace rw::html
