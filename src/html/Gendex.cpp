// The GENDEX file. Fields never hold "|" or a line break (either becomes a space), so every
// record keeps its seven fields; dates withheld on the pages stay out of it too.
#include "html/Gendex.h"

#include "html/PageWriter.h"
#include "text/Dates.h"
#include "text/Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace rw::html {

namespace {

using text::TrimBlanks;

// Trims first and then turns every '|', CR and LF into a space. "a|b" becomes "a b", so a field
// can never split the record.
std::string Field(std::string_view value) {
    std::string s(TrimBlanks(value));
    for (char& c : s) {
        if (c == '|' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return s;
}

// Uses ICU's full Unicode upper-casing, which can lengthen the text: "ß" becomes "SS".
std::string Upper(std::string_view s) {
    std::string out;
    icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())))
        .toUpper()
        .toUTF8String(out);
    return out;
}

// The characters of Windows-1252 from 0x80 to 0x9F; 0 where the code page has none.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Windows1252(UChar32 c) {
    // Below 0x80 and from 0xA0 to 0xFF, Windows-1252 matches Unicode, so the code point is its own
    // byte. The C1 controls 0x80 to 0x9F are not in this range and go on to the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (int i = 0; i < 32; ++i) {
        // The table index gives the byte: U+2014 is at index 23, so it is written as 0x97. Zero
        // entries are skipped so that they match nothing.
        if (kHigh[i] != 0 && kHigh[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

std::string ToWindows1252(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    if (U_SUCCESS(status)) {
        // NFC composes "e" plus a combining acute accent into U+00E9, which gives the single byte
        // 0xE9 rather than "e?". If the normalizer cannot be had, the text goes on unnormalized.
        u = nfc->normalize(u, status);
    }
    std::string out;
    // Steps by code point, so a surrogate pair yields one output character.
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        out += Windows1252(u.char32At(i));
    }
    return out;
}

std::string GendexRecord(ReportRun& run, const db::RecordSet& indi) {
    const std::string surname = Field(indi.Text("Surname"));
    // The fields are the page file of the person's SeqNo, the upper-cased surname, "Given
    // /Surname/", then the birth date and place and the death date and place. A withheld "Ann Lee"
    // gives "page|LEE|Ann /Lee/|||||".
    std::string record = run.pages.WhichFile(static_cast<long>(indi.Number("SeqNo"))) + "|" +
                         Upper(surname) + "|" + Field(indi.Text("GivenNames")) + " /" + surname +
                         "/|";
    std::string birth, birthPlace, death, deathPlace;
    if (!run.GendexDatesWithheld(indi)) {
        birth = Field(indi.Text("BirtDate"));
        birthPlace = Field(indi.Text("BirtPlac"));
        // The baptism is used only when there is no birth date, and its place comes with it, so
        // the date and place always describe the same event.
        if (birth.empty()) {
            birth = Field(indi.Text("BapmDate"));
            birthPlace = Field(indi.Text("BapmPlac"));
        }
        death = Field(indi.Text("DeatDate"));
        deathPlace = Field(indi.Text("DeatPlac"));
        if (death.empty()) {
            death = Field(indi.Text("BuriDate"));
            deathPlace = Field(indi.Text("BuriPlac"));
        }
        // A place is never written without its date: a birth place with no birth or baptism date
        // is dropped.
        if (birth.empty()) {
            birthPlace.clear();
        }
        if (death.empty()) {
            deathPlace.clear();
        }
    }
    return record + birth + "|" + birthPlace + "|" + death + "|" + deathPlace + "|";
}

bool DoGENDEXList(ReportRun& run) {
    run.ui.progress.SetText("Creating GENDEX.TXT");
    PageWriter& w = run.pages;
    w.OpenPage("gendex.txt");
    db::RecordSet& indi = *run.tree.IndiTbl;
    for (indi.SetIndex("Name"); !indi.Eof(); indi.MoveNext()) {
        if (run.CheckCancel()) {
            // On cancel the partial file is abandoned and AddProgress is skipped.
            w.AbandonPage();
            return false;
        }
        if (run.ShownAs(indi.Number("RIN")) >= Shown::AsLiving) {
            continue; // no record of a person the pages show by surname alone, or not at all
        }
        // WriteBytes writes the converted bytes as they are, each record ending in CRLF.
        w.WriteBytes(ToWindows1252(GendexRecord(run, indi)) + "\r\n");
    }
    w.ClosePage();
    run.AddProgress();
    return true;
}

} // namespace rw::html
