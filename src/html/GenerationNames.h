// The names of generations in the headings of the register and the ahnentafel.
#pragma once

#include <string>

namespace rw::html {

// "First" ... "Twentieth"; past the twentieth the ordinal in digits: "21st", "22nd", "23rd",
// "24th", "111th".
std::string GenerationName(long generation);

} // namespace rw::html
