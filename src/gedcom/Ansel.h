// ANSEL, the character set of many older GEDCOM files: ASCII plus special letters and
// combining marks written before the letter they belong to.
#pragma once

#include <string>
#include <string_view>

namespace rw::gedcom {

// Appends the UTF-8 form of one ANSEL line to out: each combining mark is moved behind its
// letter and the result is put into composed form (NFC). Codes ANSEL leaves undefined become
// U+FFFD; the ASCII controls other than tab are left out.
void DecodeAnsel(std::string_view raw, std::string& out);

} // namespace rw::gedcom
