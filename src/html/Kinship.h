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
    std::int64_t spouse = 0;
    std::int64_t marrNo = 0;
    std::string marrDate;
    std::string marrPlac;
    std::string div;
};

// The person's families in marriage order, found from marriage number 1 on ("=" on the
// spouse and number 1, then on while the family is still the person's): through the husband
// for sex "M", through the wife otherwise.
std::vector<Marriage> MarriagesOf(ReportRun& run, std::int64_t rin, bool male);
// The children of a family in the order their links were stored.
std::vector<std::int64_t> ChildrenOf(ReportRun& run, std::int64_t mrin);

} // namespace rw::html
