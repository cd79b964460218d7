// The individuals of IndiTbl: finding one by RIN, and the name shown for one.
#pragma once

#include <cstdint>
#include <string>

namespace rw::db {

class RecordSet;

// Seeks rin on the index RIN of indi (which stays its index); true when found.
bool FindIndividual(RecordSet& indi, std::int64_t rin);
// FormatName of the current individual's GivenNames, Surname and Titl.
std::string IndiName(const RecordSet& indi);

} // namespace rw::db
