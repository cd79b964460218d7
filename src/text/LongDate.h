// Today's date in the long date format of the system's locale ("Friday, December 11, 2026").
#pragma once

#include <string>

namespace rw {

std::string LongDateText();

} // namespace rw
