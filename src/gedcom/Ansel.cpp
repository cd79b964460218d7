// ANSEL to Unicode: the special characters 0xA1 to 0xCF and the combining marks 0xE0 to 0xFE,
// with the GEDCOM additions (empty and black box, midline letters, es zet, slash overlay).
#include "gedcom/Ansel.h"

#include "gedcom/TextEncoding.h"
#include "gedcom/Utf8Append.h"

#include <array>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <vector>

namespace rw::gedcom {

namespace {

constexpr char32_t kUnknown = 0xFFFD;

// 0xA0 to 0xCF: spacing characters.
constexpr std::array<char32_t, 48> kSpacing = {
    kUnknown, 0x0141,   0x00D8,   0x0110,   0x00DE,   0x00C6, 0x0152, 0x02B9,   // A0-A7
    0x00B7,   0x266D,   0x00AE,   0x00B1,   0x01A0,   0x01AF, 0x02BC, kUnknown, // A8-AF
    0x02BB,   0x0142,   0x00F8,   0x0111,   0x00FE,   0x00E6, 0x0153, 0x02BA,   // B0-B7
    0x0131,   0x00A3,   0x00F0,   kUnknown, 0x01A1,   0x01B0, 0x25A1, 0x25A0,   // B8-BF
    0x00B0,   0x2113,   0x2117,   0x00A9,   0x266F,   0x00BF, 0x00A1, 0x00DF,   // C0-C7
    0x20AC,   kUnknown, kUnknown, kUnknown, kUnknown, 0x0065, 0x006F, 0x00DF,   // C8-CF
};

// 0xE0 to 0xFE: combining marks, written before their letter.
constexpr std::array<char32_t, 31> kCombining = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304,   0x0306, 0x0307, // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315,   0x030B, 0x0310, // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333,   0x0332, 0x0326, // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x0338, kUnknown, 0x0313,         // F8-FE
};

bool IsCombining(unsigned char b) {
    return b >= 0xE0 && b <= 0xFE && kCombining[b - 0xE0] != kUnknown;
}

char32_t SpacingChar(unsigned char b) {
    if (b >= 0xA0 && b <= 0xCF) {
        return kSpacing[b - 0xA0];
    }
    return kUnknown;
}

void AppendNfc(std::string_view decomposed, std::string& out) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        out.append(decomposed);
        return;
    }
    const icu::UnicodeString composed =
        nfc->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(
                           decomposed.data(), static_cast<std::int32_t>(decomposed.size()))),
                       status);
    if (U_FAILURE(status)) {
        out.append(decomposed);
        return;
    }
    composed.toUTF8String(out);
}

} // namespace

void DecodeAnsel(std::string_view raw, std::string& out) {
    std::string text;
    std::vector<char32_t> marks;
    bool anyMark = false;
    for (const char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80 && IsDroppedChar(b)) {
            continue;
        }
        if (IsCombining(b)) {
            marks.push_back(kCombining[b - 0xE0]);
            anyMark = true;
            continue;
        }
        AppendUtf8(text, b < 0x80 ? char32_t{b} : SpacingChar(b));
        for (const char32_t m : marks) {
            AppendUtf8(text, m);
        }
        marks.clear();
    }
    for (const char32_t m : marks) { // marks at the end of a line, without a letter
        AppendUtf8(text, m);
    }
    if (anyMark) {
        AppendNfc(text, out);
    } else {
        out += text;
    }
}

} // namespace rw::gedcom
