// Escaping of GEDCOM text and the ASCII form of pages.
#include "text/HtmlText.h"

namespace rw::text {

// Prepares text for pages in two steps. EscapeHtml swaps the five markup characters for references
// byte by byte and leaves every other byte, UTF-8 included, unchanged. AppendAscii then turns each
// non-ASCII UTF-8 character into a decimal reference, copying ASCII bytes unchanged, so it escapes
// no markup itself.
std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void AppendAscii(std::string& out, std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte sets the sequence length; a continuation byte, or a lead byte for more
        // than four bytes, gives 0, which fails the check below.
        std::size_t len = (c & 0xE0) == 0xC0   ? 2
                          : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 ? 4
                                               : 0;
        char32_t cp = len == 2 ? (c & 0x1FU) : len == 3 ? (c & 0x0FU) : (c & 0x07U);
        bool ok = len != 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3FU);
        }
        // A bad or cut-off sequence costs one byte and one &#65533;, and decoding resumes at the
        // next byte.
        if (!ok) {
            out += "&#65533;";
            ++i;
            continue;
        }
        out += "&#";
        // For ü, bytes C3 BC: 0x03 shifted left by 6, plus 0x3C, gives 252, written &#252;.
        out += std::to_string(static_cast<unsigned long>(cp));
        out += ';';
        i += len;
    }
}

} // namespace rw::text
