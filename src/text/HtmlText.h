// Text on its way into a page: escaping of text from a GEDCOM file, and the ASCII form in
// which every page is written.
#pragma once

#include <string>
#include <string_view>

namespace rw::text {

// Text from the GEDCOM file as page text: & < > " ' become character references, so a
// family file from someone else cannot put markup or script into published pages.
std::string EscapeHtml(std::string_view text);
// Appends utf8 to out as ASCII: every other character becomes a decimal character reference
// (&#252;), the one form every browser and web server shows correctly without a charset
// declaration. Malformed bytes become &#65533;.
void AppendAscii(std::string& out, std::string_view utf8);

} // namespace rw::text
