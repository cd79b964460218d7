// The display name of an individual of IndiTbl.
#include "db/IndiName.h"

#include "db/RecordSet.h"
#include "text/TextProcs.h"

namespace rw::db {

std::string IndiName(const RecordSet& indi) {
    return FormatName(indi.Text("GivenNames"), indi.Text("Surname"), indi.Text("Titl"));
}

} // namespace rw::db
