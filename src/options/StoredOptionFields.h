// The stored options by field name, for reading and setting them as text (the CLI's
// "options" command).
#pragma once

#include "options/HtmlOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace rw {

// The Options field names in their stored order.
std::vector<std::string> StoredOptionNames();
// The live value of a stored option as text (Yes/No and flags as 1/0).
std::string StoredOptionText(const HtmlOptions& options, std::string_view name);
// Sets a stored option from text; false with a message when the name or value is not valid.
bool SetStoredOption(HtmlOptions& options, std::string_view name, std::string_view value,
                     std::string& error);

} // namespace rw
