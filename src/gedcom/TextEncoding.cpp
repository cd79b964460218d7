// Decoding of GEDCOM lines from their file encoding to the program's UTF-8 text.
#include "gedcom/TextEncoding.h"

#include "gedcom/Ansel.h"
#include "gedcom/Utf8Append.h"
#include "text/Utf8.h"

#include <array>
#include <cstring>

namespace rw::gedcom {

namespace {

// Windows-1252 for bytes 0x80 to 0x9F; the five bytes it leaves undefined keep their C1
// control, so no byte is lost. 0xA0 to 0xFF are the Latin-1 characters of the same number.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct Windows1252Table {
    std::array<std::string, 128> chars;
    Windows1252Table() {
        for (unsigned b = 0x80; b <= 0xFF; ++b) {
            const char32_t cp = b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b};
            AppendUtf8(chars[b - 0x80], cp);
        }
    }
};

const Windows1252Table& Table1252() {
    static const Windows1252Table table;
    return table;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

void DecodeWindows1252(std::string_view raw, std::string& out) {
    for (const char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) {
            out += Windows1252Char(b);
        } else if (b != 0) {
            out += c;
        }
    }
}

void DecodeUtf8(std::string_view raw, std::string& out) {
    std::size_t i = 0;
    while (i < raw.size()) {
        const auto b = static_cast<unsigned char>(raw[i]);
        if (b < 0x80) {
            if (b != 0) {
                out += raw[i];
            }
            ++i;
            continue;
        }
        const std::size_t len = Utf8SequenceLength(raw.substr(i));
        if (len == 0) {
            out += Windows1252Char(b);
            ++i;
        } else {
            out.append(raw.substr(i, len));
            i += len;
        }
    }
}

void DecodeUtf16(std::string_view raw, bool bigEndian, std::string& out) {
    const auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(raw[i]);
        const auto b = static_cast<unsigned char>(raw[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < raw.size()) {
        const char16_t u = unitAt(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < raw.size()) {
            const char16_t low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else if (u != 0) {
            AppendUtf8(out, u);
        }
    }
    if (i < raw.size()) {
        AppendUtf8(out, 0xFFFD); // half a character at the end of the file
    }
}

} // namespace

TextEncoding DeclaredEncoding(std::string_view line) {
    line = text::TrimBlanks(line);
    constexpr std::string_view tag = "1 CHAR";
    if (line.size() <= tag.size() || line.substr(0, tag.size()) != tag || line[tag.size()] != ' ') {
        return TextEncoding::Windows1252;
    }
    const std::string_view value = text::TrimBlanks(line.substr(tag.size()));
    if (EqualsNoCase(value, "UTF-8") || EqualsNoCase(value, "UTF8")) {
        return TextEncoding::Utf8;
    }
    if (EqualsNoCase(value, "ANSEL")) {
        return TextEncoding::Ansel;
    }
    return TextEncoding::Windows1252;
}

std::string_view Windows1252Char(unsigned char byte) {
    if (byte < 0x80) {
        return {};
    }
    return Table1252().chars[byte - 0x80];
}

std::size_t Utf8SequenceLength(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    const auto c = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    if (c < 0x80) {
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
    } else {
        return 0;
    }
    if (s.size() < len) {
        return 0;
    }
    return text::IsValidUtf8(s.substr(0, len)) ? len : 0;
}

void DecodeLine(TextEncoding encoding, std::string_view raw, std::string& out) {
    if (raw.empty()) {
        return;
    }
    switch (encoding) {
    case TextEncoding::Utf8: {
        std::size_t plain = 0; // most lines are ASCII without NUL: copied as they are
        while (plain < raw.size() && static_cast<unsigned char>(raw[plain] - 1) < 0x7F) {
            ++plain;
        }
        const std::string_view rest = raw.substr(plain);
        if (plain == raw.size() ||
            (std::memchr(rest.data(), 0, rest.size()) == nullptr && text::IsValidUtf8(rest))) {
            out.append(raw);
        } else {
            DecodeUtf8(raw, out);
        }
        return;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        DecodeUtf16(raw, encoding == TextEncoding::Utf16BE, out);
        return;
    case TextEncoding::Ansel:
        DecodeAnsel(raw, out);
        return;
    case TextEncoding::Windows1252:
        DecodeWindows1252(raw, out);
        return;
    }
}

} // namespace rw::gedcom
