// A GEDCOM file opened for reading line by line. Its encoding and its line-end form are found
// when it is opened; each line then comes decoded to UTF-8, without its line end.
#pragma once

#include "gedcom/TextEncoding.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace rw::gedcom {

// LF form: lines end in a bare LF. CR form: lines end in a CR or a CR LF pair.
enum class LineEndForm { Lf, Cr };

// The most bytes of one line that are kept; the rest of a longer line is read past. Every
// line that long already holds more characters than any field or note can take, so the
// import comes out the same, and a file without line ends never fills the memory.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class GedcomFile {
public:
    // Opens the file and finds its encoding and line-end form. A file that cannot be opened
    // or read throws std::system_error with the system's description.
    explicit GedcomFile(const std::string& path);
    ~GedcomFile();
    GedcomFile(const GedcomFile&) = delete;
    GedcomFile& operator=(const GedcomFile&) = delete;

    std::int64_t Length() const { return length_; }
    TextEncoding Encoding() const { return encoding_; }
    LineEndForm Form() const { return form_; }

    // True while the file has more to read.
    bool HasMore();
    // The next line of a file in LF form: everything up to a LF. A CR stays in the line.
    const std::string& GEDCOM2Input();
    // The next line of a file in CR form: everything up to a CR or a CR LF pair. A bare LF
    // stays in the line.
    const std::string& GEDCOM4Input();
    // The next line in the file's own form.
    const std::string& NextLine() {
        return form_ == LineEndForm::Lf ? GEDCOM2Input() : GEDCOM4Input();
    }
    // Bytes of the file read so far, line ends included; never more than Length().
    std::int64_t BytesRead() const { return consumed_; }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    void Rewind();
    bool Fill();
    char32_t UnitAt(std::size_t pos) const;
    bool PeekUnit(char32_t& unit);
    void Skip(std::size_t bytes);
    // Reads the raw bytes of one line into raw_; the line ends at the first unit for which
    // isEnd holds, and a LF right after a CR is taken with it when crLf is set.
    template <class IsEnd> void ReadRaw(IsEnd isEnd, bool crLf);
    const std::string& Decoded();

    std::size_t FindBom();
    TextEncoding ScanHeader();
    bool ValidUtf8Throughout();
    LineEndForm FindLineEndForm();

    std::string path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::int64_t length_ = 0;
    std::size_t bomLength_ = 0;
    std::size_t unit_ = 1;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    LineEndForm form_ = LineEndForm::Lf;

    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::int64_t consumed_ = 0;

    std::string raw_;
    std::string line_;
};

} // namespace rw::gedcom
