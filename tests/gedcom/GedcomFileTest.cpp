// Reading GEDCOM files: line-end forms, the last line, long lines and the encodings a file is
// decoded from.
#include "gedcom/GedcomFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <system_error>

using namespace rw::test;
using rw::gedcom::GedcomFile;
using rw::gedcom::LineEndForm;
using rw::gedcom::TextEncoding;

namespace {

struct FileLines {
    std::vector<std::string> lines;
    std::vector<std::int64_t> bytesRead;
    std::int64_t length = 0;
    LineEndForm form = LineEndForm::Lf;
    TextEncoding encoding = TextEncoding::Windows1252;
};

FileLines ReadAll(const TempDir& dir, const std::string& content) {
    const std::string path = dir.File("f.ged");
    WriteFile(path, content);
    GedcomFile file(path);
    FileLines r;
    r.length = file.Length();
    r.form = file.Form();
    r.encoding = file.Encoding();
    while (file.HasMore()) {
        r.lines.push_back(file.NextLine());
        r.bytesRead.push_back(file.BytesRead());
    }
    return r;
}

using Lines = std::vector<std::string>;

TEST(GedcomFile, LineEndForms) {
    TempDir dir;
    const struct {
        std::string content;
        LineEndForm form;
        Lines lines;
    } cases[] = {
        {"0 HEAD\n1 CHAR ASCII\n\n0 TRLR\n",
         LineEndForm::Lf,
         {"0 HEAD", "1 CHAR ASCII", "", "0 TRLR"}},
        {"0 HEAD\r\n1 CHAR ASCII\r\n\r\n0 TRLR\r\n",
         LineEndForm::Cr,
         {"0 HEAD", "1 CHAR ASCII", "", "0 TRLR"}},
        {"0 HEAD\r1 CHAR ASCII\r\r0 TRLR\r",
         LineEndForm::Cr,
         {"0 HEAD", "1 CHAR ASCII", "", "0 TRLR"}},
        // The last line may lack its line end.
        {"0 HEAD\n0 TRLR", LineEndForm::Lf, {"0 HEAD", "0 TRLR"}},
        {"0 HEAD\r0 TRLR", LineEndForm::Cr, {"0 HEAD", "0 TRLR"}},
        // The first line end decides: a bare LF stays inside a line of a CR-form file, a CR
        // inside a line of a LF-form file.
        {"0 HEAD\r1 NOTE a\nb\r", LineEndForm::Cr, {"0 HEAD", "1 NOTE a\nb"}},
        {"0 HEAD\n1 NOTE a\rb\n", LineEndForm::Lf, {"0 HEAD", "1 NOTE a\rb"}},
        // No line end at all, and nothing at all.
        {"0 HEAD", LineEndForm::Lf, {"0 HEAD"}},
        {"", LineEndForm::Lf, {}},
    };
    for (const auto& c : cases) {
        const FileLines r = ReadAll(dir, c.content);
        EXPECT_EQ(r.form, c.form) << c.content;
        EXPECT_EQ(r.lines, c.lines) << c.content;
        EXPECT_EQ(r.length, static_cast<std::int64_t>(c.content.size()));
        // Bytes read grow with each line and end at the file length, never beyond it.
        std::int64_t previous = 0;
        for (const std::int64_t b : r.bytesRead) {
            EXPECT_GT(b, previous) << c.content;
            previous = b;
        }
        EXPECT_EQ(previous, r.length) << c.content;
    }
}

TEST(GedcomFile, EncodingsAreFoundAndDecoded) {
    TempDir dir;
    const std::string utf8Bom = "\xEF\xBB\xBF";
    const struct {
        std::string content;
        TextEncoding encoding;
        std::string line; // the decoded second line
    } cases[] = {
        {utf8Bom + "0 HEAD\n1 NAME J\xC3\xBCrg /M\xC3\xBCller/\n", TextEncoding::Utf8,
         "1 NAME J\u00FCrg /M\u00FCller/"},
        {"0 HEAD\n1 NAME \xC3\xA9\n1 CHAR UTF-8\n", TextEncoding::Utf8, "1 NAME \u00E9"},
        {"0 HEAD\n1 NAME \xC3\xA9\n", TextEncoding::Utf8, "1 NAME \u00E9"},
        // Not valid UTF-8 and nothing declared: Windows-1252, every byte one character.
        {"0 HEAD\n1 NAME M\xFCller \x80 \x81\n", TextEncoding::Windows1252,
         "1 NAME M\u00FCller \u20AC \u0081"},
        // Declared UTF-8 but not valid: the stray byte is read as its Windows-1252 character.
        {"0 HEAD\n1 NAME Bj\xF6rn \xC3\xB8\n1 CHAR UTF-8\n", TextEncoding::Utf8,
         "1 NAME Bj\u00F6rn \u00F8"},
        // ANSEL: marks before their letter, composed; special letters; a mark without a letter.
        {"0 HEAD\n1 NAME \xE8u\xE2"
         "e \xA2\xB5 \xF0"
         "c \xE9\n1 CHAR ANSEL\n",
         TextEncoding::Ansel, "1 NAME \u00FC\u00E9 \u00D8\u00E6 \u00E7 \u030C"},
        // The declaration of a later record is not the file's.
        {"0 HEAD\n1 NAME \xE9\n0 @N1@ NOTE\n1 CHAR ANSEL\n", TextEncoding::Windows1252,
         "1 NAME \u00E9"},
        // NUL bytes are left out.
        {std::string("0 HEAD\n1 NAME A\0B\n", 18), TextEncoding::Utf8, "1 NAME AB"},
    };
    for (const auto& c : cases) {
        const FileLines r = ReadAll(dir, c.content);
        EXPECT_EQ(r.encoding, c.encoding) << c.content;
        ASSERT_GE(r.lines.size(), 2U) << c.content;
        EXPECT_EQ(r.lines[1], c.line) << c.content;
    }
}

std::string Utf16(const std::u16string& s, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : s) {
        const char hi = static_cast<char>(u >> 8);
        const char lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

TEST(GedcomFile, Utf16WithByteOrderMark) {
    TempDir dir;
    const std::u16string text = u"0 HEAD\r\n1 NAME \u00C5sa /\u0141ukasz/ \U0001F600\r\n0 TRLR\r\n";
    for (const bool bigEndian : {false, true}) {
        const std::string content = Utf16(text, bigEndian);
        const FileLines r = ReadAll(dir, content);
        EXPECT_EQ(r.encoding, bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE);
        EXPECT_EQ(r.form, LineEndForm::Cr);
        EXPECT_EQ(r.lines, (Lines{"0 HEAD", "1 NAME \u00C5sa /\u0141ukasz/ \U0001F600", "0 TRLR"}));
        EXPECT_EQ(r.bytesRead.back(), static_cast<std::int64_t>(content.size()));
    }
    // Half a character at the end and an unpaired surrogate are replaced, not lost silently.
    const FileLines odd = ReadAll(dir, Utf16(u"0 HEAD\n1 NAME \xD800x", false) + "A");
    EXPECT_EQ(odd.lines, (Lines{"0 HEAD", "1 NAME \uFFFDx\uFFFD"}));
}

TEST(GedcomFile, OverlongLinesAreCutAndReadPast) {
    TempDir dir;
    const std::string huge(3 * rw::gedcom::kMaxLineBytes + 5, 'x');
    const FileLines r = ReadAll(dir, "0 HEAD\n1 NOTE " + huge + "\n0 TRLR\n");
    ASSERT_EQ(r.lines.size(), 3U);
    EXPECT_EQ(r.lines[1].size(), rw::gedcom::kMaxLineBytes);
    EXPECT_EQ(r.lines[2], "0 TRLR");
    EXPECT_EQ(r.bytesRead.back(), r.length);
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

} // namespace
