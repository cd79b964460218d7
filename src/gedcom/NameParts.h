// The parts of a GEDCOM name: given names before the first "/", the surname between the
// slashes (in capitals), and a title behind the surname.
#pragma once

#include <string>
#include <string_view>

namespace rw::gedcom {

struct NameParts {
    std::string GivenNames;
    std::string Surname;
    std::string Titl;
};

// Splits a trimmed name value. "John /Smith/" gives "John " (the space before the slash
// stays), "SMITH" and no title; "John /van Dyke/, Jr." and "Vincent /Ferreira/ Jr" give the
// titles "Jr." and "Jr" (after a comma the text behind it, trimmed); a name without a "/" is
// all given names. A name whose surname has no closing "/" ("John /Smith") takes the
// rest of the name as its surname.
NameParts SplitName(std::string_view name);

// Text in capitals, with the full Unicode case mapping ("Müller" gives "MÜLLER").
std::string UpperCase(std::string_view text);

} // namespace rw::gedcom
