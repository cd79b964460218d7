// The families and children of a person.
#include "html/Kinship.h"

namespace rw::html {

std::vector<Marriage> MarriagesOf(ReportRun& run, std::int64_t rin, bool male) {
    db::RecordSet& fam = *run.tree.FamTbl;
    const char* own = male ? "Husb" : "Wife";
    fam.SelectIndex(male ? "HRIN" : "WRIN");
    fam.Seek("=", {rin, 1});
    std::vector<Marriage> marriages;
    for (; !fam.NoMatch() && !fam.Eof() && fam.Number(own) == rin; fam.MoveNext()) {
        marriages.push_back({fam.Number("MRIN"), fam.Number(male ? "Wife" : "Husb"),
                             fam.Number("MarrNo"), fam.Text("MarrDate"), fam.Text("MarrPlac"),
                             fam.Text("Div")});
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
