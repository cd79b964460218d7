// Reading a GEDCOM file: its encoding from the byte-order mark, the zero bytes of UTF-16, the
// header's declaration and language and the bytes themselves; then its lines through a buffer.
#include "gedcom/GedcomFile.h"

#include "text/Utf8.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace rw::gedcom {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
// The first bytes of a file in which the zero bytes of UTF-16 are looked for.
constexpr std::size_t kZeroByteWindow = 64;

[[noreturn]] void ThrowSystem(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Where a chunk of UTF-8 text can be cut so that no sequence is split: before an incomplete
// sequence at its end.
std::size_t Utf8Boundary(const char* data, std::size_t size) {
    std::size_t k = size;
    while (k > 0 && size - k < 3 && (static_cast<unsigned char>(data[k - 1]) & 0xC0) == 0x80) {
        --k;
    }
    if (k == 0) {
        return size;
    }
    const auto lead = static_cast<unsigned char>(data[k - 1]);
    const std::size_t need = (lead & 0xE0) == 0xC0   ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 1;
    return size - (k - 1) < need ? k - 1 : size;
}

// UTF-16 shown by its zero bytes: the header is ASCII, so each of its characters has a zero
// high byte, after the low one in little-endian order and before it in big-endian order.
std::optional<TextEncoding> Utf16ByZeroBytes(std::string_view start) {
    const std::size_t pairs = std::min(start.size(), kZeroByteWindow) / 2;
    std::size_t little = 0;
    std::size_t big = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const bool firstZero = start[2 * i] == '\0';
        const bool secondZero = start[2 * i + 1] == '\0';
        little += !firstZero && secondZero ? 1 : 0;
        big += firstZero && !secondZero ? 1 : 0;
    }
    if (little > 0 && big == 0 && little * 2 >= pairs) {
        return TextEncoding::Utf16(false);
    }
    if (big > 0 && little == 0 && big * 2 >= pairs) {
        return TextEncoding::Utf16(true);
    }
    return std::nullopt;
}

std::string_view TrimWhite(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The next blank-separated word of s, taken off its front.
std::string_view TakeWord(std::string_view& s) {
    s = TrimWhite(s);
    const auto end = std::min(s.find_first_of(" \t"), s.size());
    const std::string_view word = s.substr(0, end);
    s = TrimWhite(s.substr(end));
    return word;
}

// What the header record says of the text: the values of its "1 CHAR" and "1 LANG" lines. The
// header runs from the first line to the next level-0 line.
struct HeaderClues {
    std::optional<std::string> charValue;
    std::optional<std::string> language;
};

HeaderClues ScanHeader(std::string_view start) {
    HeaderClues clues;
    bool first = true;
    while (!start.empty()) {
        const auto end = std::min(start.find_first_of("\r\n"), start.size());
        std::string_view rest = start.substr(0, end);
        start = start.substr(std::min(end + 1, start.size()));
        const std::string_view level = TakeWord(rest);
        if (level.empty()) {
            continue;
        }
        if (!first && level == "0") {
            break;
        }
        first = false;
        const std::string_view tag = TakeWord(rest);
        if (level == "1" && tag == "CHAR" && !clues.charValue) {
            clues.charValue = std::string(rest);
        } else if (level == "1" && tag == "LANG" && !clues.language) {
            clues.language = std::string(rest);
        }
    }
    return clues;
}

bool IsAnsi(std::string_view charValue) {
    charValue = TrimWhite(charValue);
    return charValue.size() == 4 && (charValue[0] | 0x20) == 'a' && (charValue[1] | 0x20) == 'n' &&
           (charValue[2] | 0x20) == 's' && (charValue[3] | 0x20) == 'i';
}

} // namespace

GedcomFile::GedcomFile(const std::string& path, const std::optional<std::string>& encodingName)
    : path_(path), buffer_(kBufferBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        ThrowSystem(EISDIR, path);
    }
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) {
        ThrowSystem(errno, path);
    }
    const auto size = std::filesystem::file_size(path, ec);
    length_ = ec ? 0 : static_cast<std::int64_t>(size);

    Rewind(0);
    Fill();
    const std::string start(buffer_.data(), end_);
    if (encodingName) {
        TakeNamedEncoding(*encodingName, start);
    } else {
        ChooseEncoding(start);
    }
    unit_ = encoding_.UnitBytes();
    Rewind(bomLength_);
}

GedcomFile::~GedcomFile() = default;

void GedcomFile::TakeNamedEncoding(const std::string& name, std::string_view start) {
    std::optional<TextEncoding> named = TextEncoding::Named(name);
    if (!named) {
        throw std::invalid_argument(name + " is not an encoding a GEDCOM file can be read in");
    }
    encoding_ = *named;
    reason_ = "chosen by the user";
    if (encoding_.GetKind() == TextEncoding::Kind::Utf8 && StartsWith(start, "\xEF\xBB\xBF")) {
        bomLength_ = 3;
    } else if (encoding_.IsUtf16()) {
        // The byte order of UTF-16 is the file's own.
        if (StartsWith(start, "\xFF\xFE") || StartsWith(start, "\xFE\xFF")) {
            encoding_ = TextEncoding::Utf16(start[0] == '\xFE');
            bomLength_ = 2;
        } else if (std::optional<TextEncoding> utf16 = Utf16ByZeroBytes(start)) {
            encoding_ = *utf16;
        }
    }
}

void GedcomFile::ChooseEncoding(std::string_view start) {
    if (StartsWith(start, "\xEF\xBB\xBF")) {
        encoding_ = TextEncoding::Utf8();
        bomLength_ = 3;
        reason_ = "byte-order mark";
        return;
    }
    if (StartsWith(start, "\xFF\xFE") || StartsWith(start, "\xFE\xFF")) {
        encoding_ = TextEncoding::Utf16(start[0] == '\xFE');
        bomLength_ = 2;
        reason_ = "byte-order mark";
        return;
    }
    if (std::optional<TextEncoding> utf16 = Utf16ByZeroBytes(start)) {
        encoding_ = *utf16;
        reason_ = "zero bytes";
        return;
    }

    const HeaderClues header = ScanHeader(start);
    std::optional<TextEncoding> declared =
        header.charValue ? DeclaredEncoding(*header.charValue) : std::nullopt;
    if (declared && declared->IsUtf16()) {
        declared.reset(); // a UTF-16 file has zero bytes
    }
    if (declared && declared->GetKind() == TextEncoding::Kind::Utf8) {
        encoding_ = *declared;
        reason_ = "declared";
        return;
    }
    const Utf8Scan scan = ScanUtf8();
    if (declared) {
        // No text of a code page, nor of ANSEL, forms valid UTF-8 sequences by chance: a file
        // that is valid UTF-8 with characters above ASCII was written as UTF-8 under an old
        // declaration.
        if (scan == Utf8Scan::Utf8) {
            encoding_ = TextEncoding::Utf8();
            reason_ = "valid UTF-8, declared " + *header.charValue;
        } else {
            encoding_ = *declared;
            reason_ = "declared";
        }
        return;
    }
    if (scan != Utf8Scan::Invalid) {
        encoding_ = TextEncoding::Utf8();
        reason_ = "valid UTF-8";
        return;
    }

    // Declared ANSI (the Windows code page of the writer's system), something vaguer, or
    // nothing; and not UTF-8. The header's language names the code page best; else the file
    // is Windows-1252 when its words read as text in it, else ICU's detector may know.
    const std::vector<std::string> words = SampleWords();
    if (header.language) {
        if (const std::optional<std::string> codePage = CodePageOfLanguage(*header.language)) {
            std::optional<TextEncoding> byLanguage = TextEncoding::Named(*codePage);
            if (byLanguage && ReadsAsText(words, *byLanguage, true)) {
                encoding_ = *byLanguage;
                reason_ = "language " + std::string(TrimWhite(*header.language));
                return;
            }
        }
    }
    encoding_ = TextEncoding::Windows1252();
    if (ReadsAsText(words, encoding_, false)) {
        reason_ = header.charValue && IsAnsi(*header.charValue) ? "declared" : "default";
        return;
    }
    if (std::optional<TextEncoding> detected = DetectEncoding(words)) {
        encoding_ = *detected;
        reason_ = "detected";
        return;
    }
    reason_ = "default";
}

GedcomFile::Utf8Scan GedcomFile::ScanUtf8() {
    Rewind(0);
    bool aboveAscii = false;
    for (;;) {
        const bool more = Fill();
        const char* data = buffer_.data() + pos_;
        const std::size_t size = more ? Utf8Boundary(data, end_ - pos_) : end_ - pos_;
        const std::string_view piece(data, size);
        if (!text::IsValidUtf8(piece)) {
            return Utf8Scan::Invalid;
        }
        aboveAscii = aboveAscii || std::any_of(piece.begin(), piece.end(), [](char c) {
                         return static_cast<unsigned char>(c) >= 0x80;
                     });
        if (!more) {
            return aboveAscii ? Utf8Scan::Utf8 : Utf8Scan::Ascii;
        }
        pos_ += size;
    }
}

std::vector<std::string> GedcomFile::SampleWords() {
    Rewind(0);
    HighByteWords words;
    while (!words.Full() && Fill()) {
        words.Add(std::string_view(buffer_.data() + pos_, end_ - pos_));
        pos_ = end_;
    }
    words.Finish();
    return words.Words();
}

void GedcomFile::Rewind(std::size_t offset) {
    if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0) {
        ThrowSystem(errno, path_);
    }
    pos_ = 0;
    end_ = 0;
    eof_ = false;
    nextLf_ = -1;
    nextCr_ = -1;
    consumed_ = static_cast<std::int64_t>(offset);
}

bool GedcomFile::Fill() {
    if (eof_) {
        return false;
    }
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    nextLf_ = -1;
    nextCr_ = -1;
    const std::size_t n = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_.get());
    if (n == 0) {
        if (std::ferror(file_.get()) != 0) {
            ThrowSystem(errno != 0 ? errno : EIO, path_);
        }
        eof_ = true;
        return false;
    }
    end_ += n;
    return true;
}

void GedcomFile::Skip(std::size_t bytes) {
    bytes = std::min(bytes, end_ - pos_);
    pos_ += bytes;
    consumed_ += static_cast<std::int64_t>(bytes);
}

char32_t GedcomFile::UnitAt(std::size_t pos) const {
    const auto a = static_cast<unsigned char>(buffer_[pos]);
    if (unit_ == 1) {
        return a;
    }
    const auto b = static_cast<unsigned char>(buffer_[pos + 1]);
    return encoding_.GetKind() == TextEncoding::Kind::Utf16BE ? char32_t{a} << 8 | b
                                                              : char32_t{b} << 8 | a;
}

// The first CR or LF unit in [from, stop), or stop.
std::size_t GedcomFile::FindLineEnd(std::size_t from, std::size_t stop) {
    if (unit_ == 1) {
        const auto find = [&](std::ptrdiff_t& next, char c) {
            if (next < static_cast<std::ptrdiff_t>(from)) {
                const void* hit = std::memchr(buffer_.data() + from, c, stop - from);
                next = static_cast<std::ptrdiff_t>(
                    hit != nullptr ? static_cast<const char*>(hit) - buffer_.data() : stop);
            }
            return static_cast<std::size_t>(next);
        };
        return std::min(find(nextLf_, '\n'), find(nextCr_, '\r'));
    }
    std::size_t i = from;
    while (i < stop && UnitAt(i) != '\n' && UnitAt(i) != '\r') {
        i += unit_;
    }
    return i;
}

void GedcomFile::Keep(std::size_t from, std::size_t to) {
    if (raw_.size() < kMaxLineBytes) {
        raw_.append(buffer_.data() + from, std::min(to - from, kMaxLineBytes - raw_.size()));
    }
}

bool GedcomFile::HasMore() {
    return pos_ < end_ || Fill();
}

bool GedcomFile::HaveUnit() {
    while (end_ - pos_ < unit_) {
        if (!Fill()) {
            return false;
        }
    }
    return true;
}

// A line that lies whole in the buffer is decoded from there; one that runs on past it, or
// whose CR is the buffer's last unit (so that reading on for a LF would move the buffer), is
// gathered in raw_ first.
std::string_view GedcomFile::ReadRaw() {
    raw_.clear();
    for (;;) {
        if (!HaveUnit()) {
            // The end of the file; half a UTF-16 unit left over is decoded as U+FFFD.
            Keep(pos_, end_);
            Skip(end_ - pos_);
            return raw_;
        }
        const std::size_t stop = end_ - (end_ - pos_) % unit_;
        const std::size_t i = FindLineEnd(pos_, stop);
        if (i == stop) {
            Keep(pos_, i);
            Skip(i - pos_);
            continue;
        }
        std::size_t next = i + unit_;
        bool crAtEnd = false;
        if (UnitAt(i) == '\r') {
            if (next < stop) {
                next += UnitAt(next) == '\n' ? unit_ : 0;
            } else {
                crAtEnd = true;
            }
        }
        std::string_view line;
        if (raw_.empty() && !crAtEnd) {
            line = std::string_view(buffer_.data() + pos_, std::min(i - pos_, kMaxLineBytes));
        } else {
            Keep(pos_, i);
            line = raw_;
        }
        Skip(next - pos_);
        if (crAtEnd && HaveUnit() && UnitAt(pos_) == '\n') {
            Skip(unit_);
        }
        return line;
    }
}

const std::string& GedcomFile::NextLine() {
    const std::string_view raw = ReadRaw();
    line_.clear();
    encoding_.Decode(raw, line_);
    return line_;
}

} // namespace rw::gedcom
