// The names of encodings, the declarations and languages a header gives, and the judgement of
// whether words read as text in a code page.
#include "gedcom/TextEncoding.h"

#include <gtest/gtest.h>

using rw::gedcom::CodePageOfLanguage;
using rw::gedcom::DeclaredEncoding;
using rw::gedcom::ReadsAsText;
using rw::gedcom::TextEncoding;

namespace {

// Names match regardless of case and punctuation. UTF-16 and Unicode mean little-endian, the DOS
// names all mean IBM437, and ANSI means windows-1252.
TEST(TextEncoding, NamesGiveTheEncodingsALineCanBeReadIn) {
    const struct {
        const char* name;
        const char* encoding; // nullptr: no encoding
    } cases[] = {
        {"UTF-8", "UTF-8"},
        {"utf8", "UTF-8"},
        {"UTF-16", "UTF-16LE"},
        {"Unicode", "UTF-16LE"},
        {"utf-16be", "UTF-16BE"},
        {"ansel", "ANSEL"},
        {"IBMPC", "IBM437"},
        {"IBM DOS", "IBM437"},
        {"MS-DOS", "IBM437"},
        {"cp437", "IBM437"},
        {"ANSI", "windows-1252"},
        {"cp1251", "windows-1251"},
        {"Windows-1250", "windows-1250"},
        {"latin2", "ISO-8859-2"},
        {"koi8-r", "KOI8-R"},
        {"macintosh", "macintosh"},
        {"Shift_JIS", "Shift_JIS"},
        // Unknown, and encodings in which a GEDCOM line's ASCII is not ASCII bytes.
        {"no-such-encoding", nullptr},
        {"", nullptr},
        {"UTF-32", nullptr},
        {"UTF-7", nullptr},
        {"ibm-037", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<TextEncoding> e = TextEncoding::Named(c.name);
        if (c.encoding == nullptr) {
            // The streamed message is only built when the check fails, that is when e holds a
            // value, so e->Name() is never called on an empty optional.
            EXPECT_FALSE(e.has_value()) << c.name << " gave " << e->Name();
        } else {
            ASSERT_TRUE(e.has_value()) << c.name;
            EXPECT_EQ(e->Name(), c.encoding) << c.name;
        }
    }
}

// Here ANSI, ascii and UNICODE name no code page and give none, though TextEncoding::Named maps
// ANSI to windows-1252. The value is trimmed, and ISO-8859-1 is read as windows-1252.
TEST(TextEncoding, DeclarationsThatNameNoCodePageLeaveItOpen) {
    for (const char* open : {"ANSI", "ascii", "UNICODE", " ", "", "no such set"}) {
        EXPECT_FALSE(DeclaredEncoding(open).has_value()) << open;
    }
    const struct {
        const char* value;
        const char* encoding;
    } cases[] = {
        {"UTF-8", "UTF-8"},         {" ANSEL ", "ANSEL"},           {"IBMPC", "IBM437"},
        {"MSDOS", "IBM437"},        {"ISO-8859-1", "windows-1252"}, {"CP1251", "windows-1251"},
        {"MACINTOSH", "macintosh"},
    };
    for (const auto& c : cases) {
        const std::optional<TextEncoding> e = DeclaredEncoding(c.value);
        ASSERT_TRUE(e.has_value()) << c.value;
        EXPECT_EQ(e->Name(), c.encoding) << c.value;
    }
}

// Language names match in any case, and locale codes work with either - or _ before the region.
// English, German and unknown languages name no code page.
TEST(TextEncoding, LanguagesNameTheirCodePages) {
    const struct {
        const char* language;
        const char* codePage; // nullptr: none
    } cases[] = {
        {"Russian", "windows-1251"},
        {"UKRAINIAN", "windows-1251"},
        {"Belorusian", "windows-1251"},
        {"Bulgarian", "windows-1251"},
        {"ru", "windows-1251"},
        {"ru-RU", "windows-1251"},
        {"Czech", "windows-1250"},
        {"Polish", "windows-1250"},
        {"pl_PL", "windows-1250"},
        {"Slovak", "windows-1250"},
        {"Hungarian", "windows-1250"},
        {"Slovene", "windows-1250"},
        {"Serbo_Croa", "windows-1250"},
        {"Greek", "windows-1253"},
        {"Turkish", "windows-1254"},
        {"Lithuanian", "windows-1257"},
        {"English", nullptr},
        {"Anglo-Saxon", nullptr},
        {"German", nullptr},
        {"en-US", nullptr},
        {"", nullptr},
        {"Klingon", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> codePage = CodePageOfLanguage(c.language);
        if (c.codePage == nullptr) {
            // As above, *codePage is only reached when the check fails, so the optional holds a
            // value there.
            EXPECT_FALSE(codePage.has_value()) << c.language << " gave " << *codePage;
        } else {
            EXPECT_EQ(codePage.value_or("none"), c.codePage) << c.language;
        }
    }
    // Every code page a language names is one the reader has.
    for (const char* language : {"Russian", "Czech", "Greek", "Turkish", "Hebrew", "Arabic",
                                 "Latvian", "Vietnamese", "Thai", "Japanese", "Korean"}) {
        const std::optional<std::string> codePage = CodePageOfLanguage(language);
        ASSERT_TRUE(codePage.has_value()) << language;
        EXPECT_TRUE(TextEncoding::Named(*codePage).has_value()) << *codePage;
    }
}

// The words of a name and place, in the bytes of one code page, read in several.
TEST(TextEncoding, WordsReadAsTextOnlyInTheirOwnCodePage) {
    const std::vector<std::string> russian1251 = {"\xC8\xE2\xE0\xED", // Иван
                                                  "\xCF\xE5\xF2\xF0\xEE\xE2",
                                                  "\xCC\xEE\xF1\xEA\xE2\xE0"};
    const std::vector<std::string> polish1250 = {"Stanis\xB3"
                                                 "aw",
                                                 "Wroc\xB3"
                                                 "aw",
                                                 "Ma\xB3gorzata",
                                                 "\xA3\xF3"
                                                 "d\x9F"};
    const std::vector<std::string> german1252 = {"M\xFCller", "J\xFCrgen", "Z\xFCrich",
                                                 "Fran\xE7ois"};
    std::vector<std::string> stray1252 = german1252;
    // 0x81 is undefined in windows-1252, so this list fails the strict reading in its own code
    // page.
    stray1252.emplace_back("\x81");
    const struct {
        const std::vector<std::string>& words;
        const char* codePage;
        bool readsAsText;
    } cases[] = {
        {russian1251, "windows-1251", true}, {russian1251, "windows-1252", false},
        {russian1251, "KOI8-R", false},      {russian1251, "windows-1250", false},
        {polish1250, "windows-1250", true},  {polish1250, "windows-1252", false},
        {german1252, "windows-1252", true},  {german1252, "windows-1251", false},
        {stray1252, "windows-1252", false},
    };
    for (const auto& c : cases) {
        const TextEncoding e = TextEncoding::Named(c.codePage).value();
        // The false argument allows no undefined byte, and each word list must read as text in
        // exactly one of the code pages tried.
        EXPECT_EQ(ReadsAsText(c.words, e, false), c.readsAsText) << c.words[0] << " " << c.codePage;
    }
    // An undefined byte among many good words may be forgiven.
    EXPECT_TRUE(ReadsAsText(stray1252, TextEncoding::Windows1252(), true));
}

} // namespace
