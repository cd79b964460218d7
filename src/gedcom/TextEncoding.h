// The encodings a GEDCOM file may be written in, the decoding of one line of it to UTF-8, and
// the clues that choose a code page for a file that does not name its own.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::gedcom {

// One encoding, able to decode the lines of a file written in it. Copies share their tables
// (and, for the multi-byte code pages, their converter: a copy is for the same thread).
class TextEncoding {
public:
    enum class Kind { Utf8, Utf16LE, Utf16BE, Ansel, SingleByte, MultiByte };

    static TextEncoding Utf8();
    static TextEncoding Utf16(bool bigEndian);
    static TextEncoding Ansel();
    static const TextEncoding& Windows1252();
    // The encoding a name stands for, letter case, blanks, "-" and "_" ignored: UTF-8,
    // UTF-16LE, UTF-16BE, ANSEL, the GEDCOM names IBMPC, IBM DOS and MSDOS (code page 437) and
    // ANSI (Windows-1252), and every name ICU's converters know ("windows-1251", "cp1250",
    // "ISO-8859-2", "KOI8-R", "Shift_JIS"). Nothing for an unknown name, and for an encoding in
    // which the ASCII letters, digits and line ends are not single ASCII bytes (UTF-32, UTF-7,
    // EBCDIC): a GEDCOM file cannot be written in one. "UTF-16" and "UNICODE" give UTF-16LE.
    static std::optional<TextEncoding> Named(std::string_view name);

    Kind GetKind() const { return kind_; }
    // The name a report shows: "UTF-8", "UTF-16LE", "ANSEL", "windows-1251", "IBM437", ...
    const std::string& Name() const { return name_; }
    // Bytes of one code unit: 2 for UTF-16, 1 otherwise.
    std::size_t UnitBytes() const { return IsUtf16() ? 2 : 1; }
    bool IsUtf16() const { return kind_ == Kind::Utf16LE || kind_ == Kind::Utf16BE; }

    // Appends the UTF-8 form of raw, the bytes of one line without its line end, to out.
    // Decoding never fails and never yields invalid UTF-8: in UTF-8 a byte that belongs to no
    // valid sequence is read as its Windows-1252 character, an unpaired UTF-16 surrogate and
    // a code ANSEL or a multi-byte code page leaves undefined become U+FFFD, and control
    // characters other than tab are left out (see IsDroppedChar), so no line break or escape
    // code inside a line of the file reaches the tree.
    void Decode(std::string_view raw, std::string& out) const;

    // The characters of raw as they are, controls included.
    std::u32string Characters(std::string_view raw) const;

private:
    struct ByteTable;
    struct Converter;

    TextEncoding(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    static std::optional<TextEncoding> FromIcu(const std::string& name);
    static const ByteTable& Table1252();
    static void DecodeUtf8(std::string_view raw, std::size_t plain, std::string& out);

    Kind kind_;
    std::string name_;
    std::shared_ptr<const ByteTable> table_;   // SingleByte
    std::shared_ptr<const Converter> convert_; // MultiByte
};

// True for the characters decoded text leaves out: the controls other than tab (C0, DEL, C1)
// and the Unicode line and paragraph separators.
constexpr bool IsDroppedChar(char32_t c) {
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The encoding a header's "1 CHAR" value names precisely: UTF-8, ANSEL, IBMPC and the names
// of code pages. Nothing for the values that leave the code page open (ANSI, ASCII, UNICODE,
// an empty or unknown value). ISO-8859-1 gives Windows-1252, which programs write under that
// name.
std::optional<TextEncoding> DeclaredEncoding(std::string_view charValue);

// The Windows code page of the language a header's "1 LANG" names, by its GEDCOM name
// ("Russian", "Czech", "Serbo_Croa") or its language tag ("ru", "pl-PL"): windows-1251 for
// Russian, Ukrainian, Belarusian, Bulgarian, Serbian and Macedonian, windows-1250 for Czech,
// Polish, Slovak, Hungarian, Slovenian, Croatian, Romanian and Albanian, and so on. Nothing for
// the languages of Windows-1252 and for unknown ones.
std::optional<std::string> CodePageOfLanguage(std::string_view lang);

// The words of 8-bit text that hold a byte above 0x7F: runs of ASCII letters and such bytes,
// gathered from the start of a file up to a bound.
class HighByteWords {
public:
    // Adds the words of the next piece of the file; a word may run on into the next piece.
    void Add(std::string_view piece);
    // Ends the last word; true once enough words are gathered to judge the file.
    bool Full() const;
    void Finish();
    const std::vector<std::string>& Words() const { return words_; }

private:
    void EndWord();

    std::vector<std::string> words_;
    std::string word_;
    bool high_ = false;
};

// True when the words read as text in the encoding: few of them hold a control, an undefined
// code or a symbol between two letters, mix Latin letters with another script, put a capital
// after a small letter, or, as Latin words, hold more letters above ASCII than plain ones
// (how Cyrillic or Greek letters look when read in a Latin code page). allowUndefined: a word
// with an undefined code counts as one odd word; otherwise a single one fails the encoding.
bool ReadsAsText(const std::vector<std::string>& words, const TextEncoding& encoding,
                 bool allowUndefined);

// ICU's charset detection over the words: the most likely encoding that a GEDCOM file can be
// in, when ICU's confidence in it is high enough and the words read as text in it. UTF-8 is
// one: a UTF-8 file with a stray byte of another code page is not valid UTF-8 throughout.
std::optional<TextEncoding> DetectEncoding(const std::vector<std::string>& words);

} // namespace rw::gedcom
