// The text of the name search script, with marks that SearchScript fills in.
#pragma once

#include <string_view>

namespace rw::html {

// @PREFIX@ (the file prefix as a string literal), @SHOWN@ (matches shown), @LETTERS@ (the
// table of folded letters as an object literal) and @LETTER_CLASS@ (its keys, for a regular
// expression's character class).
std::string_view SearchScriptTemplate();

} // namespace rw::html
