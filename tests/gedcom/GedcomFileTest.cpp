// Reading GEDCOM files: line ends in any mix, the last line, long lines, the progress in bytes,
// and the encoding each kind of file is decoded from, with the reason it was chosen.
#include "gedcom/GedcomFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <system_error>
#include <unicode/ucnv.h>

using namespace rw::test;
using rw::gedcom::GedcomFile;

namespace {

using Lines = std::vector<std::string>;

struct FileLines {
    Lines lines;
    std::vector<std::int64_t> bytesRead;
    std::int64_t length = 0;
    std::string encoding;
    std::string reason;
};

FileLines ReadAll(const TempDir& dir, const std::string& content,
                  const std::optional<std::string>& encodingName = std::nullopt) {
    const std::string path = dir.File("f.ged");
    WriteFile(path, content);
    GedcomFile file(path, encodingName);
    FileLines r;
    r.length = file.Length();
    r.encoding = file.EncodingName();
    r.reason = file.EncodingReason();
    while (file.HasMore()) {
        r.lines.push_back(file.NextLine());
        r.bytesRead.push_back(file.BytesRead());
    }
    return r;
}

// Bytes read grow with each line and end at the file length, never beyond it.
void ExpectProgressToTheEnd(const FileLines& r, const std::string& label) {
    std::int64_t previous = 0;
    for (const std::int64_t b : r.bytesRead) {
        EXPECT_GT(b, previous) << label;
        EXPECT_LE(b, r.length) << label;
        previous = b;
    }
    EXPECT_EQ(previous, r.length) << label;
}

std::string Utf16(const std::u16string& s, bool bigEndian, bool withBom) {
    std::string out;
    if (withBom) {
        out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t u : s) {
        const char hi = static_cast<char>(u >> 8);
        const char lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

// UTF-8 text in a code page, by ICU's encoder (the reader decodes through tables of its own).
std::string Encode(const std::string& utf8, const char* codePage) {
    std::string out(utf8.size() * 2 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t n =
        ucnv_convert(codePage, "UTF-8", out.data(), static_cast<std::int32_t>(out.size()),
                     utf8.data(), static_cast<std::int32_t>(utf8.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

TEST(GedcomFile, EachLineEndEndsALineInAnyMix) {
    TempDir dir;
    const struct {
        std::string content;
        Lines lines;
    } cases[] = {
        {"0 HEAD\n1 CHAR ASCII\n\n0 TRLR\n", {"0 HEAD", "1 CHAR ASCII", "", "0 TRLR"}},
        {"0 HEAD\r\n1 CHAR ASCII\r\n\r\n0 TRLR\r\n", {"0 HEAD", "1 CHAR ASCII", "", "0 TRLR"}},
        {"0 HEAD\r1 CHAR ASCII\r\r0 TRLR\r", {"0 HEAD", "1 CHAR ASCII", "", "0 TRLR"}},
        // A hand-edited CR LF header with one bare LF: the record after it is a line of its own.
        {"0 HEAD\r\n1 NOTE edited\n0 @I1@ INDI\r\n1 NAME A /B/\r\n",
         {"0 HEAD", "1 NOTE edited", "0 @I1@ INDI", "1 NAME A /B/"}},
        // A bare CR inside a LF file, and every order of the three: LF CR is two line ends.
        {"0 HEAD\n1 NOTE a\rb\n", {"0 HEAD", "1 NOTE a", "b"}},
        {"a\r\nb\rc\nd\n\re", {"a", "b", "c", "d", "", "e"}},
        // The last line may lack its line end.
        {"0 HEAD\n0 TRLR", {"0 HEAD", "0 TRLR"}},
        {"0 HEAD\r0 TRLR", {"0 HEAD", "0 TRLR"}},
        {"0 HEAD", {"0 HEAD"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const FileLines r = ReadAll(dir, c.content);
        EXPECT_EQ(r.lines, c.lines) << c.content;
        EXPECT_EQ(r.length, static_cast<std::int64_t>(c.content.size()));
        ExpectProgressToTheEnd(r, c.content);
    }
}

TEST(GedcomFile, LineEndsInUtf16AnyMix) {
    TempDir dir;
    for (const bool bigEndian : {false, true}) {
        const std::string content =
            Utf16(u"0 HEAD\r\n1 NOTE a\n0 @I1@ INDI\r1 NAME \u0416 /\u042F/", bigEndian, true);
        const FileLines r = ReadAll(dir, content);
        EXPECT_EQ(r.lines, (Lines{"0 HEAD", "1 NOTE a", "0 @I1@ INDI", "1 NAME Ж /Я/"}));
        ExpectProgressToTheEnd(r, r.encoding);
    }
}

// The reader takes the file in pieces of a megabyte: a CR LF pair split between two pieces is
// still one line end, and so is a UTF-16 pair, whichever byte a piece ends on.
TEST(GedcomFile, LineEndsAcrossTheReadBuffer) {
    TempDir dir;
    const std::size_t piece = std::size_t{1} << 20;
    for (std::size_t shift = 0; shift < 4; ++shift) {
        const std::string head = "0 HEAD\r\n1 NOTE ";
        const std::string note(piece - head.size() - 2 + shift, 'x');
        const FileLines r = ReadAll(dir, head + note + "\r\n0 TRLR\r\n");
        ASSERT_EQ(r.lines.size(), 3U) << shift;
        EXPECT_EQ(r.lines[2], "0 TRLR") << shift;
        ExpectProgressToTheEnd(r, "shift " + std::to_string(shift));

        const std::u16string head16 = u"0 HEAD\r\n1 NOTE ";
        const std::u16string note16(piece / 2 - head16.size() - 1 + shift, u'y');
        const FileLines r16 = ReadAll(dir, Utf16(head16 + note16 + u"\r\n0 TRLR\r\n", false, true));
        ASSERT_EQ(r16.lines.size(), 3U) << shift;
        EXPECT_EQ(r16.lines[1], "1 NOTE " + std::string(note16.size(), 'y')) << shift;
        EXPECT_EQ(r16.lines[2], "0 TRLR") << shift;
        ExpectProgressToTheEnd(r16, "UTF-16 shift " + std::to_string(shift));
    }
}

TEST(GedcomFile, OverlongLinesAreCutAndReadPast) {
    TempDir dir;
    const std::string huge(3 * rw::gedcom::kMaxLineBytes + 5, 'x');
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        const FileLines r = ReadAll(dir, "0 HEAD" + end + "1 NOTE " + huge + end + "0 TRLR" + end);
        ASSERT_EQ(r.lines.size(), 3U);
        EXPECT_EQ(r.lines[1].size(), rw::gedcom::kMaxLineBytes);
        EXPECT_EQ(r.lines[2], "0 TRLR");
        EXPECT_EQ(r.bytesRead.back(), r.length);
    }
}

TEST(GedcomFile, EncodingIsFoundWithItsReason) {
    TempDir dir;
    const std::string utf8Bom = "\xEF\xBB\xBF";
    const struct {
        std::string content;
        std::string encoding;
        std::string reason;
        std::string line; // the decoded second line
    } cases[] = {
        {utf8Bom + "0 HEAD\n1 NAME J\xC3\xBCrg /M\xC3\xBCller/\n", "UTF-8", "byte-order mark",
         "1 NAME Jürg /Müller/"},
        {"0 HEAD\n1 NAME \xC3\xA9\n1 CHAR UTF-8\n", "UTF-8", "declared", "1 NAME é"},
        {"0 HEAD\n1 NAME \xC3\xA9\n", "UTF-8", "valid UTF-8", "1 NAME é"},
        {"0 HEAD\n1 CHAR ANSI\n1 NAME Ren\xC3\xA9\n", "UTF-8", "valid UTF-8", "1 CHAR ANSI"},
        // Declared UTF-8 but not valid: the stray byte is read as its Windows-1252 character.
        {"0 HEAD\n1 NAME Bj\xF6rn \xC3\xB8\n1 CHAR UTF-8\n", "UTF-8", "declared", "1 NAME Björn ø"},
        // Not valid UTF-8, Western text: Windows-1252, declared as ANSI or not declared at all.
        {"0 HEAD\n1 NAME M\xFCller \x80 \x84Hans\x93\n", "windows-1252", "default",
         "1 NAME Müller € „Hans“"},
        {"0 HEAD\n1 CHAR ANSI\n1 NAME Fran\xE7ois /Lef\xE8vre/\n", "windows-1252", "declared",
         "1 CHAR ANSI"},
        // ANSEL: marks before their letter, composed; special letters; a mark without a letter.
        {"0 HEAD\n1 NAME \xE8u\xE2"
         "e \xA2\xB5 \xF0"
         "c \xE9\n1 CHAR ANSEL\n",
         "ANSEL", "declared", "1 NAME üé Øæ ç \u030C"},
        // A file that declares a code page but is UTF-8 through and through is UTF-8.
        {"0 HEAD\n1 NAME Z\xC3\xBCrich\n1 CHAR ANSEL\n", "UTF-8", "valid UTF-8, declared ANSEL",
         "1 NAME Zürich"},
        {"0 HEAD\n1 CHAR ANSEL\n1 NAME plain\n", "ANSEL", "declared", "1 CHAR ANSEL"},
        // The declaration of a later record is not the file's.
        {"0 HEAD\n1 NAME \xE9\n0 @N1@ NOTE\n1 CHAR ANSEL\n", "windows-1252", "default", "1 NAME é"},
        // Code page 437 of the old PC programs, under each of its names, and a code page
        // declared by its own name.
        {"0 HEAD\n1 NAME Fr\x82mont /M\x81ller/\n1 CHAR IBMPC\n", "IBM437", "declared",
         "1 NAME Frémont /Müller/"},
        {"0 HEAD\n1 NAME Fr\x82mont\n1 CHAR IBM DOS\n", "IBM437", "declared", "1 NAME Frémont"},
        {"0 HEAD\n1 NAME Fr\x82mont\n1 CHAR MSDOS\n", "IBM437", "declared", "1 NAME Frémont"},
        {"0 HEAD\n1 NAME Dvo\xF8\xE1k\n1  CHAR  windows-1250 \n", "windows-1250", "declared",
         "1 NAME Dvořák"},
    };
    for (const auto& c : cases) {
        const FileLines r = ReadAll(dir, c.content);
        EXPECT_EQ(r.encoding, c.encoding) << c.content;
        EXPECT_EQ(r.reason, c.reason) << c.content;
        ASSERT_GE(r.lines.size(), 2U) << c.content;
        EXPECT_EQ(r.lines[1], c.line) << c.content;
    }
}

TEST(GedcomFile, Utf16ByByteOrderMarkOrZeroBytes) {
    TempDir dir;
    const std::u16string text =
        u"0 HEAD\r\n1 CHAR UNICODE\r\n1 NAME \u00C5sa /\u0141ukasz/ \U0001F600\r\n"
        u"2 PLAC \u041C\u043E\u0441\u043A\u0432\u0430\r\n0 TRLR\r\n";
    const Lines lines = {"0 HEAD", "1 CHAR UNICODE", "1 NAME Åsa /Łukasz/ 😀", "2 PLAC Москва",
                         "0 TRLR"};
    for (const bool bigEndian : {false, true}) {
        for (const bool withBom : {true, false}) {
            const FileLines r = ReadAll(dir, Utf16(text, bigEndian, withBom));
            EXPECT_EQ(r.encoding, bigEndian ? "UTF-16BE" : "UTF-16LE");
            EXPECT_EQ(r.reason, withBom ? "byte-order mark" : "zero bytes");
            EXPECT_EQ(r.lines, lines);
            ExpectProgressToTheEnd(r, r.encoding + " " + r.reason);
        }
    }
    // Half a character at the end and an unpaired surrogate are replaced, not lost silently.
    const FileLines odd = ReadAll(dir, Utf16(u"0 HEAD\n1 NAME \xD800x", false, true) + "A");
    EXPECT_EQ(odd.lines, (Lines{"0 HEAD", "1 NAME \uFFFDx\uFFFD"}));
    // NUL bytes here and there do not make UTF-16 of an 8-bit file.
    const FileLines nul = ReadAll(dir, std::string("0 HEAD\n1 NAME A\0B\n", 18));
    EXPECT_EQ(nul.encoding, "UTF-8");
    EXPECT_EQ(nul.lines[1], "1 NAME AB");
}

// Files of Russian, Ukrainian, Czech and Polish programs, declared ANSI: the header's language
// names the code page; without one, ICU's detector does when the words are enough to tell.
TEST(GedcomFile, CodePagesOfFilesDeclaredAnsi) {
    TempDir dir;
    const std::string russianNames = "1 NAME Иван Васильевич /Петров/\n"
                                     "2 PLAC Москва\n"
                                     "1 NAME Мария Ивановна /Смирнова/\n"
                                     "2 PLAC Санкт-Петербург, Россия\n"
                                     "1 NOTE Родился в деревне под Тверью в семье крестьянина\n";
    const std::string polishNames = "1 NAME Stanisław /Kowalczyk/\n"
                                    "2 PLAC Wrocław\n"
                                    "1 NAME Małgorzata /Wiśniewska/\n"
                                    "2 PLAC Łódź\n"
                                    "1 NOTE Urodził się w Poznaniu, ożenił się z Jadwigą.\n";
    const std::string czechNames = "1 NAME Jiří /Dvořák/\n"
                                   "2 PLAC Příbram, Čechy\n"
                                   "1 NAME Růžena /Němcová/\n";
    const struct {
        std::string header; // after "0 HEAD"
        std::string names;  // UTF-8, written in codePage
        const char* codePage;
        std::string encoding;
        std::string reason;
    } cases[] = {
        {"1 CHAR ANSI\n1 LANG Russian\n", "1 NAME Иван Васильевич /Петров/\n", "windows-1251",
         "windows-1251", "language Russian"},
        {"1 CHAR ANSI\n1 LANG uk-UA\n", "1 NAME Олена /Коваленко/\n2 PLAC Київ\n", "windows-1251",
         "windows-1251", "language uk-UA"},
        {"1 CHAR ANSI\n1 LANG Czech\n", czechNames, "windows-1250", "windows-1250",
         "language Czech"},
        {"1 CHAR ANSI\n", russianNames, "windows-1251", "windows-1251", "detected"},
        {"", polishNames, "windows-1250", "windows-1250", "detected"},
        {"1 CHAR ANSI\n", "1 NAME Иван /Петров/\n2 PLAC Москва\n", "KOI8-R", "KOI8-R", "detected"},
        // A language whose code page does not read the words as text is passed over.
        {"1 CHAR ANSI\n1 LANG Russian\n", "1 NAME Jürgen /Müller/\n2 PLAC Zürich\n", "windows-1252",
         "windows-1252", "declared"},
    };
    for (const auto& c : cases) {
        const std::string content =
            "0 HEAD\n" + c.header + "0 @I1@ INDI\n" + Encode(c.names, c.codePage) + "0 TRLR\n";
        const FileLines r = ReadAll(dir, content);
        EXPECT_EQ(r.encoding, c.encoding) << c.names;
        EXPECT_EQ(r.reason, c.reason) << c.names;
        std::string text;
        for (const std::string& line : r.lines) {
            text += line + "\n";
        }
        EXPECT_NE(text.find(c.names), std::string::npos) << text;
    }
    // UTF-8 with one stray byte of another code page is not valid UTF-8, but it is UTF-8.
    const FileLines r = ReadAll(dir, "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n" + polishNames +
                                         "1 NOTE caf\xE9\n0 TRLR\n");
    EXPECT_EQ(r.encoding, "UTF-8");
    EXPECT_EQ(r.reason, "detected");
    EXPECT_EQ(r.lines[3], "1 NAME Stanisław /Kowalczyk/");
    EXPECT_EQ(r.lines[r.lines.size() - 2], "1 NOTE café");
}

TEST(GedcomFile, EncodingChosenByTheUser) {
    TempDir dir;
    const std::string ivan = "1 NAME \xC8\xE2\xE0\xED\n"; // Иван in windows-1251
    const struct {
        std::string content;
        std::string name;
        std::string encoding;
        std::string line; // the decoded second line
    } cases[] = {
        {"0 HEAD\n" + ivan, "cp1251", "windows-1251", "1 NAME Иван"},
        {"0 HEAD\n" + ivan, "KOI8-R", "KOI8-R", "1 NAME хБЮМ"},
        {"0 HEAD\n1 CHAR UTF-8\n", "ibmpc", "IBM437", "1 CHAR UTF-8"},
        {"\xEF\xBB\xBF"
         "0 HEAD\n1 NAME \xC3\xA9\n",
         "utf8", "UTF-8", "1 NAME é"},
        // UTF-16 keeps the byte order the file shows.
        {Utf16(u"0 HEAD\n1 NAME \u0416\n", true, false), "UTF-16", "UTF-16BE", "1 NAME Ж"},
        {Utf16(u"0 HEAD\n1 NAME \u0416\n", true, true), "UTF-16LE", "UTF-16BE", "1 NAME Ж"},
    };
    for (const auto& c : cases) {
        const FileLines r = ReadAll(dir, c.content, c.name);
        EXPECT_EQ(r.encoding, c.encoding) << c.name;
        EXPECT_EQ(r.reason, "chosen by the user") << c.name;
        ASSERT_GE(r.lines.size(), 2U) << c.name;
        EXPECT_EQ(r.lines[0], "0 HEAD") << c.name;
        EXPECT_EQ(r.lines[1], c.line) << c.name;
        ExpectProgressToTheEnd(r, c.name);
    }
    EXPECT_THROW(ReadAll(dir, "0 HEAD\n", "no-such-encoding"), std::invalid_argument);
    EXPECT_THROW(ReadAll(dir, "0 HEAD\n", "UTF-32"), std::invalid_argument);
}

TEST(GedcomFile, ControlCharactersAreLeftOut) {
    TempDir dir;
    const struct {
        std::string content;
        std::string line;
    } cases[] = {
        {"0 HEAD\n1 NOTE a\x1B[31mb\x0B\x0C\x7F\tc\xC2\x85\xE2\x80\xA8\xE2\x80\xA9"
         "d\n",
         "1 NOTE a[31mb\tcd"},
        {"0 HEAD\n1 CHAR windows-1252\n1 NOTE a\x1B\x81\x9D\xE9\n", "1 NOTE aé"},
        {Utf16(u"0 HEAD\n1 NOTE a\u001B\u0085\u2028b\n", false, false), "1 NOTE ab"},
        {"0 HEAD\n1 CHAR ANSEL\n1 NOTE a\x1B\xE2"
         "e\n",
         "1 NOTE aé"},
    };
    for (const auto& c : cases) {
        const FileLines r = ReadAll(dir, c.content);
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.back(), c.line) << r.encoding;
    }
}

TEST(GedcomFile, MissingFileGivesTheSystemsDescription) {
    TempDir dir;
    try {
        GedcomFile file(dir.File("absent.ged"));
        FAIL() << "opened a missing file";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("absent.ged"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    EXPECT_THROW(GedcomFile{dir.Path().string()}, std::system_error);
}

// Real files of other programs: each decodes from the encoding its bytes are in.
TEST(GedcomFile, RealFilesDecodeRight) {
    const struct {
        const char* file;
        std::string encoding;
        std::string reason;
        std::string line; // a line the decoded file holds
    } cases[] = {
        {"wild/willis-unicode-littleendian.ged", "UTF-16LE", "zero bytes",
         "2 SOUR Footnote: Brøderbund Family Archive #110, Vol. 1, Ed. 4, Social Security "
         "Death Index: U.S., Social Security Death Index, "},
        {"wild/test_ftb6_ansi_win1251.ged", "windows-1251", "language Russian",
         "1 NAME Иван Васильевич /Петров/"},
        {"wild/Hawaiian+Kings.ged", "IBM437", "declared", "1 NAME /Kekaulike/"},
        {"wild/issue32.ged", "UTF-8", "declared", "2 CONC velit esse cillum dolore eu fugi"},
        {"wild/Sample_Russia.ged", "UTF-8", "byte-order mark",
         "1 NAME Александр Данилович /Меншиков/"},
        {"wild/maximal70.ged", "UTF-8", "byte-order mark",
         "2 TRAN Diese Datei soll Teile der Spezifikation abdecken und enthält keine"},
        {"wild/gracis.ged", "UTF-8", "declared", "1 NAME Agustino /Gracis/"},
        {"ANSEL.GED", "ANSEL", "declared", ""},
        {"TGC551.ged", "ANSEL", "declared", ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> path = SharedDataFile(c.file);
        if (!path) {
            GTEST_SKIP() << "shared data file " << c.file << " is absent";
        }
        GedcomFile file(*path);
        EXPECT_EQ(file.EncodingName(), c.encoding) << c.file;
        EXPECT_EQ(file.EncodingReason(), c.reason) << c.file;
        bool found = c.line.empty();
        std::int64_t lines = 0;
        while (file.HasMore()) {
            const std::string& line = file.NextLine();
            ++lines;
            found = found || line.rfind(c.line, 0) == 0;
        }
        EXPECT_TRUE(found) << c.file << ": " << c.line;
        EXPECT_EQ(file.BytesRead(), file.Length()) << c.file;
    }
}

} // namespace
