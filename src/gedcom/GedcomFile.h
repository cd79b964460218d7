// A GEDCOM file opened for reading line by line. Its encoding is found when it is opened (or
// named by the user); each line then comes decoded to UTF-8, without its line end.
#pragma once

#include "gedcom/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::gedcom {

// The most bytes of one line that are kept; the rest of a longer line is read past. Every
// line that long already holds more characters than any field or note can take, so the
// import comes out the same, and a file without line ends never fills the memory.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class GedcomFile {
public:
    // Opens the file and finds its encoding, in this order: a byte-order mark; UTF-16 by the
    // zero bytes of its first characters; the header's "1 CHAR" (a file that declares a code
    // page but is valid UTF-8 with characters above ASCII is UTF-8); UTF-8 when the whole file
    // is valid UTF-8; for the rest, the code page of the header's "1 LANG" when the file's
    // words read as text in it, Windows-1252 when they read as text in it, ICU's detection,
    // and Windows-1252 at last. encodingName, when given, names the encoding instead (any name
    // TextEncoding::Named knows). A file that cannot be opened or read throws
    // std::system_error with the system's description; a name of no usable encoding throws
    // std::invalid_argument.
    explicit GedcomFile(const std::string& path,
                        const std::optional<std::string>& encodingName = std::nullopt);
    ~GedcomFile();
    GedcomFile(const GedcomFile&) = delete;
    GedcomFile& operator=(const GedcomFile&) = delete;

    std::int64_t Length() const { return length_; }
    const TextEncoding& Encoding() const { return encoding_; }
    // The name of the encoding the lines are decoded from ("UTF-8", "UTF-16LE", "ANSEL",
    // "windows-1251", "IBM437", ...), and why it was chosen: "byte-order mark", "zero bytes",
    // "declared", "valid UTF-8" (with the declaration it overrode, as in "valid UTF-8,
    // declared ANSEL"), "language Russian", "detected", "chosen by the user" or "default".
    const std::string& EncodingName() const { return encoding_.Name(); }
    const std::string& EncodingReason() const { return reason_; }

    // True while the file has more to read.
    bool HasMore();
    // The next line: everything up to the next CR, LF or CR LF pair, which is read past. Each
    // of the three ends a line wherever it stands, so one file may mix them; the last line
    // may lack its line end.
    const std::string& NextLine();
    // Bytes of the file read so far, line ends included; never more than Length().
    std::int64_t BytesRead() const { return std::min(consumed_, length_); }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    enum class Utf8Scan { Ascii, Utf8, Invalid };

    void Rewind(std::size_t offset);
    bool Fill();
    void Skip(std::size_t bytes);
    char32_t UnitAt(std::size_t pos) const;
    std::size_t FindLineEnd(std::size_t from, std::size_t stop);
    bool HaveUnit();
    void Keep(std::size_t from, std::size_t to);
    std::string_view ReadRaw();

    void ChooseEncoding(std::string_view start);
    void TakeNamedEncoding(const std::string& name, std::string_view start);
    Utf8Scan ScanUtf8();
    std::vector<std::string> SampleWords();

    std::string path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::int64_t length_ = 0;
    std::size_t bomLength_ = 0;
    std::size_t unit_ = 1;
    TextEncoding encoding_ = TextEncoding::Utf8();
    std::string reason_;

    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::int64_t consumed_ = 0;
    // Where the next LF and the next CR in the buffer are (the end of the scanned part when
    // there is none), or -1 when not yet looked for: each byte of the buffer is searched once.
    std::ptrdiff_t nextLf_ = -1;
    std::ptrdiff_t nextCr_ = -1;

    std::string raw_;
    std::string line_;
};

} // namespace rw::gedcom
