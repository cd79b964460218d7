// Character counting on UTF-8 text.
#include "text/Utf8.h"

namespace rw::text {

namespace {
// A continuation byte has 10 as its top two bits (0x80 to 0xBF). Every other byte is ASCII or
// starts a multi-byte character, so the callers below count characters by skipping only these
// bytes.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

// The count does not check validity: "Mü" (bytes 4D C3 BC) gives 2, and a stray continuation byte
// adds nothing.
std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return n;
}

std::size_t ByteOffset(std::string_view s, std::size_t pos) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            // pos is matched against lead bytes only. For "Mü", pos 1 returns 1 (the C3 byte), and
            // pos 2 runs off the end and returns 3, the size.
            if (chars == pos) {
                return i;
            }
            ++chars;
        }
    }
    return s.size();
}

std::string_view CharSlice(std::string_view s, std::size_t pos, std::size_t count) {
    const std::size_t begin = ByteOffset(s, pos);
    if (count == std::string_view::npos) {
        return s.substr(begin);
    }
    // The second ByteOffset counts from begin, so end lies count characters further on, or at the
    // end of s. For "Müller" with pos 1 and count 2: begin is 1, the rest is "üller", character 2
    // of it is at byte 3, end is 4, and the slice is "ül".
    const std::size_t end = begin + ByteOffset(s.substr(begin), count);
    return s.substr(begin, end - begin);
}

std::string_view TrimBlanks(std::string_view s) {
    // Only ' ' is trimmed. An empty or all-blank string gives an empty view.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        // The lead byte sets the sequence length and the payload bits it contributes. Bytes 0x80
        // to 0xBF and 0xF8 and above reach the final else and fail.
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text fails here, before s[i + k] could read past
        // it.
        if (i + len > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if (!IsContinuation(cc)) {
                return false;
            }
            // Each continuation byte adds its low 6 bits below the bits gathered so far.
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong =
            (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        // Overlong forms are rejected, for example C0 80 decoding to 0 in 2 bytes. So are values
        // above 0x10FFFF (leads F5 to F7 decode there) and the surrogate range D800 to DFFF.
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += len;
    }
    return true;
}

} // namespace rw::text
