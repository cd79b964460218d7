// Decoding of GEDCOM lines from their file encoding to the program's UTF-8 text, the names of
// encodings, and the clues (header language, the shape of the words, ICU's detector) that pick
// the code page of a file that does not name it.
#include "gedcom/TextEncoding.h"

#include "gedcom/Ansel.h"
#include "gedcom/Utf8Append.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace rw::gedcom {

// A code page of one byte per character: each byte's character, and its UTF-8 form as decoded
// text holds it (empty for the characters left out).
struct TextEncoding::ByteTable {
    // The UTF-8 form of one byte's character, held inline. size is 0 for a character IsDroppedChar
    // leaves out, so Decode appends nothing for that byte.
    struct Utf8Char {
        std::array<char, 3> bytes{}; // every character of these code pages is in the BMP
        std::uint8_t size = 0;
    };
    // Indexed by the byte value. FromIcu puts U+FFFD here for a byte whose conversion does not
    // give exactly one UTF-16 unit. Characters reads this array; Decode reads text.
    std::array<char32_t, 256> chars{};
    std::array<Utf8Char, 256> text{};
};

// ICU's converter of a multi-byte code page (Shift_JIS, GB18030, Big5, EUC-KR, ...).
struct TextEncoding::Converter {
    // Owned by this object alone: copying is deleted and the destructor closes it. TextEncoding
    // copies share it through a shared_ptr.
    UConverter* converter = nullptr;
    Converter() = default;
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (converter != nullptr) {
            ucnv_close(converter);
        }
    }
    // The buffer starts at one unit per byte plus one for ICU's terminator. If ICU reports
    // overflow, n is the length it needs, so the second attempt gets n + 1 units. Any other
    // failure, or a second overflow, gives an empty string, so the line decodes to nothing.
    std::u16string ToUtf16(std::string_view raw) const {
        std::u16string units(raw.size() + 1, u'\0');
        for (int attempt = 0; attempt < 2; ++attempt) {
            UErrorCode status = U_ZERO_ERROR;
            // Clears any partial sequence a previous call left in the converter, so each line is
            // converted on its own.
            ucnv_resetToUnicode(converter);
            const std::int32_t n =
                ucnv_toUChars(converter, units.data(), static_cast<std::int32_t>(units.size()),
                              raw.data(), static_cast<std::int32_t>(raw.size()), &status);
            if (status == U_BUFFER_OVERFLOW_ERROR) {
                units.assign(static_cast<std::size_t>(n) + 1, u'\0');
                continue;
            }
            units.resize(U_SUCCESS(status) ? static_cast<std::size_t>(n) : 0);
            return units;
        }
        return {};
    }
};

namespace {

// Bytes a GEDCOM file needs as themselves in any encoding it is written in: tab, the line
// ends and printable ASCII.
constexpr std::string_view kAsciiProbe =
    "\t\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~";

// A name without letter case, blanks, "-" and "_": "utf-8", "UTF_8" and "UTF 8" are one name.
std::string NameKey(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (c == ' ' || c == '-' || c == '_') {
            continue;
        }
        key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

// The name ICU's standards give a converter: its MIME name, else its IANA name, else ICU's own.
std::string StandardName(const char* canonical) {
    for (const char* standard : {"MIME", "IANA"}) {
        UErrorCode status = U_ZERO_ERROR;
        const char* name = ucnv_getStandardName(canonical, standard, &status);
        if (U_SUCCESS(status) && name != nullptr) {
            return name;
        }
    }
    return canonical;
}

// Joins surrogate pairs into single code points, for example D83D DE00 into U+1F600. A lead
// without a following trail, or a lone trail, becomes U+FFFD.
std::u32string CodePoints(const std::u16string& units) {
    std::u32string chars;
    std::size_t i = 0;
    while (i < units.size()) {
        char32_t c = units[i++];
        if (U16_IS_LEAD(c) && i < units.size() && U16_IS_TRAIL(units[i])) {
            c = U16_GET_SUPPLEMENTARY(c, units[i]);
            ++i;
        } else if (U16_IS_SURROGATE(c)) {
            c = 0xFFFD;
        }
        chars += c;
    }
    return chars;
}

// Appends c as UTF-8 unless it is a control or separator that decoded text leaves out.
void AppendKept(std::string& out, char32_t c) {
    if (!IsDroppedChar(c)) {
        AppendUtf8(out, c);
    }
}

// Code point of the well-formed UTF-8 sequence of length len at the start of s.
char32_t Utf8CodePoint(std::string_view s, std::size_t len) {
    const auto lead = static_cast<unsigned char>(s[0]);
    // Keeps the payload bits of the lead byte, then shifts in six bits from each continuation
    // byte. For example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
    char32_t c = len == 1 ? lead : len == 2 ? lead & 0x1F : len == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < len; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    }
    return c;
}

// Length of the printable ASCII (0x20 to 0x7E) at the start of s, looked at eight bytes at a
// time: most lines of a file are nothing else.
std::size_t PrintableAsciiPrefix(std::string_view s) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, s.data() + i, 8);
        // Sets a high bit when some byte is under 0x20. Subtracting 0x20 borrows into the high bit
        // of such a byte, and ~x removes the bytes that already had their high bit set. For
        // example, 0x1F - 0x20 = 0xFF, and 0xFF & 0xE0 keeps 0x80.
        const std::uint64_t below = (x - kOnes * 0x20) & ~x & kHighBits; // a byte under 0x20
        // Adding one turns 0x7F into 0x80, and OR-ing with x flags every byte already at 0x80 or
        // above. A carry only comes out of an 0xFF byte, which is flagged itself.
        const std::uint64_t above = ((x + kOnes) | x) & kHighBits;       // a byte over 0x7E
        if ((below | above) != 0) {
            break;
        }
    }
    // Finishes byte by byte, from the start of the flagged block or in the last short block. The
    // subtraction wraps in unsigned char, so only 0x20..0x7E map to 0..0x5E; for example, 0x1F
    // wraps to 0xFF.
    while (i < s.size() && static_cast<unsigned char>(s[i] - 0x20) < 0x5F) {
        ++i;
    }
    return i;
}

// Length of the well-formed UTF-8 sequence that starts at s[i] with a byte above 0x7F, or 0
// (no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t WellFormedUtf8(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const auto tail = [&](std::size_t k) { return (at(k) & 0xC0) == 0x80; };
    const std::size_t left = s.size() - i;
    const unsigned char lead = at(0);
    // C0 and C1 would be overlong two-byte forms, so two-byte leads start at C2. Bytes 80..BF, C0,
    // C1 and F5..FF are never leads and give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return left >= 2 && tail(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 needs a second byte of at least A0, which rejects overlong forms. ED needs at most
        // 9F, which rejects the surrogates D800..DFFF.
        if (left < 3 || !tail(1) || !tail(2) || (lead == 0xE0 && at(1) < 0xA0) ||
            (lead == 0xED && at(1) > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs at least 90, which rejects overlong forms. F4 needs at most 8F, which keeps the
        // code point at or below U+10FFFF.
        if (left < 4 || !tail(1) || !tail(2) || !tail(3) || (lead == 0xF0 && at(1) < 0x90) ||
            (lead == 0xF4 && at(1) > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

// Calls emit once for each character of UTF-16 bytes in the given byte order. For example, the
// little-endian bytes 41 00 give U+0041.
template <class Emit> void ForEachUtf16Char(std::string_view raw, bool bigEndian, Emit emit) {
    const auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(raw[i]);
        const auto b = static_cast<unsigned char>(raw[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < raw.size()) {
        const char16_t u = unitAt(i);
        i += 2;
        if (U16_IS_LEAD(u) && i + 1 < raw.size()) {
            const char16_t low = unitAt(i);
            // A lead followed by a non-trail unit is emitted below as U+FFFD. The unit after it is
            // not consumed, so it is read on its own in the next pass.
            if (U16_IS_TRAIL(low)) {
                i += 2;
                emit(U16_GET_SUPPLEMENTARY(u, low));
                continue;
            }
        }
        emit(U16_IS_SURROGATE(u) ? char32_t{0xFFFD} : char32_t{u});
    }
    if (i < raw.size()) {
        emit(char32_t{0xFFFD}); // half a character at the end of the file
    }
}

bool IsAsciiLetter(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

} // namespace

TextEncoding TextEncoding::Utf8() {
    return {Kind::Utf8, "UTF-8"};
}

TextEncoding TextEncoding::Utf16(bool bigEndian) {
    return bigEndian ? TextEncoding(Kind::Utf16BE, "UTF-16BE")
                     : TextEncoding(Kind::Utf16LE, "UTF-16LE");
}

TextEncoding TextEncoding::Ansel() {
    return {Kind::Ansel, "ANSEL"};
}

const TextEncoding& TextEncoding::Windows1252() {
    // Built on first use and shared afterwards. Table1252 relies on it being a single-byte
    // encoding with a table.
    static const TextEncoding windows1252 = FromIcu("windows-1252").value();
    return windows1252;
}

const TextEncoding::ByteTable& TextEncoding::Table1252() {
    return *Windows1252().table_;
}

// Only names ICU knows nothing about need the original spelling. The GEDCOM and UTF names are
// matched on the key. For example, "IBM DOS" and "ibm-dos" both become IBMDOS.
std::optional<TextEncoding> TextEncoding::Named(std::string_view name) {
    const std::string key = NameKey(name);
    if (key.empty()) {
        return std::nullopt;
    }
    if (key == "UTF8") {
        return Utf8();
    }
    if (key == "UTF16LE" || key == "UTF16" || key == "UNICODE") {
        return Utf16(false);
    }
    if (key == "UTF16BE") {
        return Utf16(true);
    }
    if (key == "ANSEL") {
        return Ansel();
    }
    if (key == "IBMPC" || key == "IBMDOS" || key == "MSDOS") {
        return FromIcu("IBM437");
    }
    if (key == "ANSI") {
        return Windows1252();
    }
    // The name is passed as written, not as the key, because ICU resolves its aliases itself.
    return FromIcu(std::string(name));
}

std::optional<TextEncoding> TextEncoding::FromIcu(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    // Held by a shared_ptr from the start, so every early return closes the converter.
    auto converter = std::make_shared<Converter>();
    converter->converter = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status) || converter->converter == nullptr) {
        return std::nullopt;
    }
    UConverter* c = converter->converter;
    const UConverterType type = ucnv_getType(c);
    // ICU's UTF-8 and UTF-16 converters are replaced by the built-in kinds. Plain UTF-16 without
    // an order becomes little-endian, because the comparison only selects big-endian for
    // UCNV_UTF16_BigEndian.
    if (type == UCNV_UTF8) {
        return Utf8();
    }
    if (type == UCNV_UTF16_BigEndian || type == UCNV_UTF16_LittleEndian || type == UCNV_UTF16) {
        return Utf16(type == UCNV_UTF16_BigEndian);
    }
    status = U_ZERO_ERROR;
    // Starts as MultiByte. The single-byte branch below changes the kind to SingleByte and drops
    // the converter once the table is built.
    TextEncoding encoding(Kind::MultiByte, StandardName(ucnv_getName(c, &status)));
    if (ucnv_getMaxCharSize(c) == 1) {
        auto table = std::make_shared<ByteTable>();
        // Each byte is converted alone, so the table holds the character that byte gives at the
        // start of a line.
        for (unsigned b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const std::u16string units = converter->ToUtf16(std::string_view(&byte, 1));
            const char32_t ch = units.size() == 1 ? char32_t{units[0]} : char32_t{0xFFFD};
            table->chars[b] = ch;
            if (!IsDroppedChar(ch)) {
                std::string utf8;
                AppendUtf8(utf8, ch);
                std::copy(utf8.begin(), utf8.end(), table->text[b].bytes.begin());
                table->text[b].size = static_cast<std::uint8_t>(utf8.size());
            }
        }
        // Rejects code pages in which tab, the line ends or printable ASCII are not the same
        // bytes, for example EBCDIC.
        for (const char a : kAsciiProbe) {
            if (table->chars[static_cast<unsigned char>(a)] != static_cast<char32_t>(a)) {
                return std::nullopt;
            }
        }
        encoding.kind_ = Kind::SingleByte;
        encoding.table_ = std::move(table);
        return encoding;
    }
    // The same check for multi-byte converters, done by converting the whole probe and comparing
    // it unit by unit.
    const std::u16string probe = converter->ToUtf16(kAsciiProbe);
    if (probe != std::u16string(kAsciiProbe.begin(), kAsciiProbe.end())) {
        return std::nullopt;
    }
    encoding.convert_ = std::move(converter);
    return encoding;
}

// plain bytes at the start are already known to be printable ASCII. Starting run at 0 keeps them
// in the first copied span. Well-formed bytes are copied in runs; a run is only flushed when a
// byte has to be dropped or replaced.
void TextEncoding::DecodeUtf8(std::string_view raw, std::size_t plain, std::string& out) {
    std::size_t run = 0; // start of the bytes not yet copied
    std::size_t i = plain;
    // Copies the pending run up to i, then steps over bytes that are not copied, and starts the
    // next run after them.
    const auto skip = [&](std::size_t bytes) {
        out.append(raw.substr(run, i - run));
        i += bytes;
        run = i;
    };
    while (i < raw.size()) {
        const auto b = static_cast<unsigned char>(raw[i]);
        if (b < 0x80) {
            if (IsDroppedChar(b)) {
                skip(1);
            } else {
                ++i;
            }
            continue;
        }
        const std::size_t len = WellFormedUtf8(raw, i);
        // A byte that starts no well-formed sequence is replaced by its Windows-1252 character.
        // For example, a lone E9 becomes "é" (C3 A9). A Windows-1252 character that is dropped has
        // size 0, so nothing is appended for it.
        if (len == 0) {
            skip(1);
            const auto& c = Table1252().text[b];
            out.append(c.bytes.data(), c.size);
        } else if (IsDroppedChar(Utf8CodePoint(raw.substr(i), len))) {
            skip(len);
        } else {
            i += len;
        }
    }
    out.append(raw.substr(run));
}

void TextEncoding::Decode(std::string_view raw, std::string& out) const {
    if (raw.empty()) {
        return;
    }
    switch (kind_) {
    case Kind::Utf8: {
        // Most lines are printable ASCII throughout: copied as they are.
        const std::size_t plain = PrintableAsciiPrefix(raw);
        if (plain == raw.size()) {
            out.append(raw);
        } else {
            DecodeUtf8(raw, plain, out);
        }
        return;
    }
    case Kind::Utf16LE:
    case Kind::Utf16BE:
        ForEachUtf16Char(raw, kind_ == Kind::Utf16BE, [&](char32_t c) { AppendKept(out, c); });
        return;
    case Kind::Ansel:
        DecodeAnsel(raw, out);
        return;
    case Kind::SingleByte:
        for (const char b : raw) {
            const auto& c = table_->text[static_cast<unsigned char>(b)];
            out.append(c.bytes.data(), c.size);
        }
        return;
    case Kind::MultiByte:
        // Converts the whole line in one ICU call, then pairs the surrogates and filters the
        // characters one by one.
        for (const char32_t c : CodePoints(convert_->ToUtf16(raw))) {
            AppendKept(out, c);
        }
        return;
    }
}

std::u32string TextEncoding::Characters(std::string_view raw) const {
    std::u32string chars;
    switch (kind_) {
    case Kind::Utf8:
        for (std::size_t i = 0; i < raw.size();) {
            const auto b = static_cast<unsigned char>(raw[i]);
            // Follows the same reading as Decode: an ill-formed byte counts as one Windows-1252
            // character, and i always advances by at least one byte.
            const std::size_t len = b < 0x80 ? 1 : WellFormedUtf8(raw, i);
            chars += len == 0 ? Table1252().chars[b] : Utf8CodePoint(raw.substr(i), len);
            i += std::max<std::size_t>(len, 1);
        }
        break;
    case Kind::Utf16LE:
    case Kind::Utf16BE:
        ForEachUtf16Char(raw, kind_ == Kind::Utf16BE, [&](char32_t c) { chars += c; });
        break;
    case Kind::Ansel: {
        std::string text;
        DecodeAnsel(raw, text);
        // The characters come from the text DecodeAnsel produces, read back as UTF-8.
        chars = Utf8().Characters(text);
        break;
    }
    case Kind::SingleByte:
        for (const char b : raw) {
            chars += table_->chars[static_cast<unsigned char>(b)];
        }
        break;
    case Kind::MultiByte:
        chars = CodePoints(convert_->ToUtf16(raw));
        break;
    }
    return chars;
}

std::optional<TextEncoding> DeclaredEncoding(std::string_view charValue) {
    const std::string key = NameKey(text::TrimBlanks(charValue));
    // These values leave the code page to other clues, so they give nothing even though Named
    // knows ANSI and UNICODE.
    if (key.empty() || key == "ANSI" || key == "ASCII" || key == "USASCII" || key == "UNICODE") {
        return std::nullopt;
    }
    std::optional<TextEncoding> named = TextEncoding::Named(charValue);
    // Applies to any value whose standard name comes out as ISO-8859-1, since Name comes from
    // StandardName.
    if (named && named->Name() == "ISO-8859-1") {
        return TextEncoding::Windows1252();
    }
    return named;
}

std::optional<std::string> CodePageOfLanguage(std::string_view lang) {
    // GEDCOM's language names and the ISO 639 codes of the same languages.
    static constexpr struct {
        // Up to four names. Shorter rows are padded with empty views, which the loop below skips.
        std::string_view names[4];
        std::string_view codePage;
    } kLanguages[] = {
        {{"RUSSIAN", "RU"}, "windows-1251"},
        {{"UKRAINIAN", "UK"}, "windows-1251"},
        {{"BELORUSIAN", "BELARUSIAN", "BE"}, "windows-1251"},
        {{"BULGARIAN", "BG"}, "windows-1251"},
        {{"SERB", "SERBIAN", "SR"}, "windows-1251"},
        {{"MACEDONIAN", "MK"}, "windows-1251"},
        {{"CHURCHSLAVIC", "CU"}, "windows-1251"},
        {{"CZECH", "CS"}, "windows-1250"},
        {{"POLISH", "PL"}, "windows-1250"},
        {{"SLOVAK", "SK"}, "windows-1250"},
        {{"HUNGARIAN", "HU"}, "windows-1250"},
        {{"SLOVENE", "SLOVENIAN", "SL"}, "windows-1250"},
        {{"CROATIAN", "SERBOCROA", "HR", "BS"}, "windows-1250"},
        {{"ROMANIAN", "RO"}, "windows-1250"},
        {{"ALBANIAN", "SQ"}, "windows-1250"},
        {{"WENDIC", "SORBIAN", "HSB", "DSB"}, "windows-1250"},
        {{"GREEK", "EL"}, "windows-1253"},
        {{"TURKISH", "TR", "AZ"}, "windows-1254"},
        {{"HEBREW", "HE", "IW"}, "windows-1255"},
        {{"YIDDISH", "YI"}, "windows-1255"},
        {{"ARABIC", "AR"}, "windows-1256"},
        {{"PERSIAN", "FA"}, "windows-1256"},
        {{"URDU", "UR"}, "windows-1256"},
        {{"ESTONIAN", "ET"}, "windows-1257"},
        {{"LATVIAN", "LV"}, "windows-1257"},
        {{"LITHUANIAN", "LT"}, "windows-1257"},
        {{"VIETNAMESE", "VI"}, "windows-1258"},
        {{"THAI", "TH"}, "windows-874"},
        {{"JAPANESE", "JA"}, "Shift_JIS"},
        {{"KOREAN", "KO"}, "windows-949"},
    };
    lang = text::TrimBlanks(lang);
    // whole has the blanks, "-" and "_" removed. For example, "Serbo_Croa" gives SERBOCROA and
    // "pl-PL" gives PLPL.
    const std::string whole = NameKey(lang);
    // A language tag: its first subtag names the language ("pl-PL", "sr_Latn" gives "sr").
    const std::string primary = NameKey(lang.substr(0, std::min(lang.find('-'), lang.find('_'))));
    for (const auto& language : kLanguages) {
        for (const std::string_view name : language.names) {
            // primary is only compared with names of up to three letters, the codes. So
            // "Serbo_Croa", whose first part is SERBO, is matched by its whole key alone. The
            // first row that matches wins.
            if (!name.empty() && (name == whole || (name.size() <= 3 && name == primary))) {
                return std::string(language.codePage);
            }
        }
    }
    return std::nullopt;
}

namespace {

// The number of words after which Full reports true and EndWord stops keeping words.
constexpr std::size_t kEnoughWords = 4096;
// Bytes of a word past this many are not kept, but the word still goes on. A high byte past the
// cap still marks the word, so it can be kept from its first 64 bytes.
constexpr std::size_t kMaxWordBytes = 64;

} // namespace

void HighByteWords::Add(std::string_view piece) {
    for (const char c : piece) {
        const auto b = static_cast<unsigned char>(c);
        // A word is a run of ASCII letters and bytes above 0x7F. Any other byte ends it, and it is
        // kept only if it held a high byte. word_ and high_ carry over between calls, so a word
        // split across two pieces is still one word.
        if (b >= 0x80 || IsAsciiLetter(b)) {
            if (word_.size() < kMaxWordBytes) {
                word_ += c;
            }
            high_ = high_ || b >= 0x80;
        } else if (!word_.empty()) {
            EndWord();
        }
    }
}

bool HighByteWords::Full() const {
    return words_.size() >= kEnoughWords;
}

void HighByteWords::Finish() {
    EndWord();
}

void HighByteWords::EndWord() {
    // Once the bound is reached, further words are cleared without being kept.
    if (high_ && !Full()) {
        words_.push_back(word_);
    }
    word_.clear();
    high_ = false;
}

namespace {

struct WordShape {
    bool undefined = false; // a control, U+FFFD, an unassigned or a private code
    bool odd = false;       // anything else that ordinary text does not hold
};

bool IsSymbol(std::int8_t type) {
    return type == U_MATH_SYMBOL || type == U_CURRENCY_SYMBOL || type == U_MODIFIER_SYMBOL ||
           type == U_OTHER_SYMBOL || type == U_OTHER_NUMBER;
}

// undefined is set for each control, U+FFFD, unassigned or private-use character. The remaining
// tests look only at letters and symbols.
WordShape ShapeOf(const std::u32string& word) {
    WordShape shape;
    int letters = 0;
    int aboveAscii = 0;
    bool latin = false;
    bool otherScript = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<UChar32>(word[i]);
        const std::int8_t type = u_charType(c);
        if (c == 0xFFFD || type == U_CONTROL_CHAR || type == U_UNASSIGNED ||
            type == U_PRIVATE_USE_CHAR) {
            shape.undefined = true;
            continue;
        }
        // Non-letters are never counted in letters or aboveAscii, so digits and marks do not
        // change the accented-letter share below.
        if (u_isalpha(c) != 0) {
            ++letters;
            aboveAscii += c >= 0x80 ? 1 : 0;
            UErrorCode status = U_ZERO_ERROR;
            const UScriptCode script = uscript_getScript(c, &status);
            if (script == USCRIPT_LATIN) {
                latin = true;
            } else if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED) {
                otherScript = true;
            }
            // A capital after a small letter ("иБЮМ", Cyrillic read in the wrong Cyrillic
            // code page); ASCII capitals are left alone ("McDonald").
            if (i > 0 && c >= 0x80 && u_isupper(c) != 0 &&
                u_islower(static_cast<UChar32>(word[i - 1])) != 0) {
                shape.odd = true;
            }
        } else if (IsSymbol(type) && i > 0 && i + 1 < word.size() &&
                   u_isalpha(static_cast<UChar32>(word[i - 1])) != 0 &&
                   u_isalpha(static_cast<UChar32>(word[i + 1])) != 0) {
            shape.odd = true; // "Wroc³aw": a letter of another code page read as a symbol
        }
    }
    // A word holding both Latin letters and letters of another script (not Common or Inherited).
    if (latin && otherScript) {
        shape.odd = true;
    }
    // Latin words are mostly ASCII letters; a word of accented letters is how the letters of
    // Cyrillic or Greek look in a Latin code page ("Èâàí").
    if (!otherScript && letters >= 3 && aboveAscii * 2 > letters) {
        shape.odd = true;
    }
    return shape;
}

} // namespace

bool ReadsAsText(const std::vector<std::string>& words, const TextEncoding& encoding,
                 bool allowUndefined) {
    // Counts the words that are undefined or odd. When allowUndefined is false, the first
    // undefined word ends the test instead.
    std::size_t odd = 0;
    for (const std::string& word : words) {
        const WordShape shape = ShapeOf(encoding.Characters(word));
        if (shape.undefined && !allowUndefined) {
            return false;
        }
        odd += shape.undefined || shape.odd ? 1 : 0;
    }
    // At most a quarter of the words may be odd. For example, 100 words allow 25. An empty list
    // reads as text.
    return odd * 4 <= words.size();
}

std::optional<TextEncoding> DetectEncoding(const std::vector<std::string>& words) {
    // ICU reads the first 8,000 bytes of its text; its baseline guess for any text is 10.
    constexpr std::size_t kSampleBytes = 8000;
    // Only matches scoring at least this much are tried, five above ICU's baseline.
    constexpr std::int32_t kMinConfidence = 15;
    std::string sample;
    for (const std::string& word : words) {
        // Whole words are joined by one space each. The first word that would go past the limit
        // ends the sample.
        if (sample.size() + word.size() + 1 > kSampleBytes) {
            break;
        }
        sample += word;
        sample += ' ';
    }
    UErrorCode status = U_ZERO_ERROR;
    UCharsetDetector* detector = ucsdet_open(&status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::optional<TextEncoding> found;
    ucsdet_setText(detector, sample.data(), static_cast<std::int32_t>(sample.size()), &status);
    std::int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector, &count, &status);
    for (std::int32_t i = 0; U_SUCCESS(status) && i < count && !found; ++i) {
        // A failed confidence call also ends the loop, through the status test in its condition.
        if (ucsdet_getConfidence(matches[i], &status) < kMinConfidence) {
            break; // the matches come most confident first
        }
        const char* name = ucsdet_getName(matches[i], &status);
        std::optional<TextEncoding> candidate =
            U_SUCCESS(status) ? TextEncoding::Named(name) : std::nullopt;
        // UTF-16 matches are passed over. Undefined codes are allowed here, each counting as one
        // odd word. The first match that passes ends the loop through !found.
        if (candidate && !candidate->IsUtf16() && ReadsAsText(words, *candidate, true)) {
            found = std::move(candidate);
        }
    }
    // The only exit after a successful open, so the detector is closed whether or not a match was
    // found.
    ucsdet_close(detector);
    return found;
}

} // namespace rw::gedcom
