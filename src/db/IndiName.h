// The display name of an individual of IndiTbl.
#pragma once

#include <string>

namespace rw::db {

class RecordSet;

// FormatName of the current individual's GivenNames, Surname and Titl.
std::string IndiName(const RecordSet& indi);

} // namespace rw::db
