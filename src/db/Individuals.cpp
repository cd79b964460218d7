// The individuals of IndiTbl.
#include "db/Individuals.h"

#include "db/RecordSet.h"
#include "text/TextProcs.h"

namespace rw::db {

// Leaves indi on the individual found with RIN as its current index; when nothing matches, Seek
// leaves no current record.
bool FindIndividual(RecordSet& indi, std::int64_t rin) {
    indi.SelectIndex("RIN");
    indi.Seek("=", {rin});
    return !indi.NoMatch();
}

std::string IndiName(const RecordSet& indi) {
    return FormatName(indi.Text("GivenNames"), indi.Text("Surname"), indi.Text("Titl"));
}

} // namespace rw::db
