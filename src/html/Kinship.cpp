// The families and children of a person.
#include "html/Kinship.h"

#include <algorithm>
#include <iterator>

namespace rw::html {

namespace {

struct Found {
    Marriage marriage;
    db::Bookmark row;
};

// The families whose field own (Husb or Wife) is rin, with a marriage number of 1 or more,
// through the index on (own, MarrNo): in MarrNo order, equal numbers in the order stored.
// skipWhenOther leaves out the families whose other field is rin too, already found as the
// husband's.
std::vector<Found> FamiliesInRole(db::RecordSet& fam, std::int64_t rin, bool husband,
                                  bool skipWhenOther) {
    const char* own = husband ? "Husb" : "Wife";
    const char* other = husband ? "Wife" : "Husb";
    fam.SelectIndex(husband ? "HRIN" : "WRIN");
    fam.Seek(">=", {rin, 1});
    std::vector<Found> found;
    for (; !fam.NoMatch() && !fam.Eof() && fam.Number(own) == rin; fam.MoveNext()) {
        if (skipWhenOther && fam.Number(other) == rin) {
            continue;
        }
        found.push_back({{fam.Number("MRIN"), fam.Number(other), fam.Number("MarrNo"),
                          fam.Text("MarrDate"), fam.Text("MarrPlac"), fam.Text("Div")},
                         fam.GetBookmark()});
    }
    return found;
}

} // namespace

std::vector<Marriage> FamiliesOf(ReportRun& run, std::int64_t rin) {
    db::RecordSet& fam = *run.tree.FamTbl;
    const std::vector<Found> asHusband = FamiliesInRole(fam, rin, true, false);
    const std::vector<Found> asWife = FamiliesInRole(fam, rin, false, true);
    // Both lists are in (MarrNo, stored order) already; merging them keeps that order.
    std::vector<Found> all;
    all.reserve(asHusband.size() + asWife.size());
    std::merge(asHusband.begin(), asHusband.end(), asWife.begin(), asWife.end(),
               std::back_inserter(all), [](const Found& a, const Found& b) {
                   return a.marriage.marrNo != b.marriage.marrNo
                              ? a.marriage.marrNo < b.marriage.marrNo
                              : a.row < b.row;
               });
    std::vector<Marriage> marriages;
    marriages.reserve(all.size());
    for (Found& f : all) {
        marriages.push_back(std::move(f.marriage));
    }
    return marriages;
}

std::vector<Marriage> MarriagesOf(ReportRun& run, std::int64_t rin) {
    std::vector<Marriage> marriages = FamiliesOf(run, rin);
    if (!marriages.empty() && marriages.front().marrNo != 1) {
        marriages.clear();
    }
    return marriages;
}

std::vector<std::int64_t> ChildrenOf(ReportRun& run, std::int64_t mrin) {
    db::RecordSet& child = *run.tree.ChildTbl;
    child.SelectIndex("ChildMRIN");
    child.Seek("=", {mrin});
    std::vector<std::int64_t> children;
    for (; !child.NoMatch() && !child.Eof() && child.Number("MRIN") == mrin; child.MoveNext()) {
        children.push_back(child.Number("RIN"));
    }
    return children;
}

} // namespace rw::html
