// Reading a GEDCOM file: byte-order mark, declared character set, UTF-8 check, line-end form,
// then the lines themselves through a buffer.
#include "gedcom/GedcomFile.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace rw::gedcom {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
constexpr char32_t kNoUnit = 0xFFFFFFFF;

[[noreturn]] void ThrowSystem(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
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

} // namespace

GedcomFile::GedcomFile(const std::string& path) : path_(path), buffer_(kBufferBytes) {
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

    bomLength_ = FindBom();
    if (bomLength_ == 0) {
        encoding_ = ScanHeader();
        if (encoding_ == TextEncoding::Windows1252 && ValidUtf8Throughout()) {
            encoding_ = TextEncoding::Utf8;
        }
    }
    unit_ = (encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE) ? 2 : 1;
    form_ = FindLineEndForm();
    Rewind();
}

GedcomFile::~GedcomFile() = default;

void GedcomFile::Rewind() {
    if (std::fseek(file_.get(), static_cast<long>(bomLength_), SEEK_SET) != 0) {
        ThrowSystem(errno, path_);
    }
    pos_ = 0;
    end_ = 0;
    eof_ = false;
    consumed_ = static_cast<std::int64_t>(bomLength_);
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

char32_t GedcomFile::UnitAt(std::size_t pos) const {
    const auto a = static_cast<unsigned char>(buffer_[pos]);
    if (unit_ == 1) {
        return a;
    }
    const auto b = static_cast<unsigned char>(buffer_[pos + 1]);
    return encoding_ == TextEncoding::Utf16BE ? char32_t{a} << 8 | b : char32_t{b} << 8 | a;
}

bool GedcomFile::PeekUnit(char32_t& unit) {
    while (end_ - pos_ < unit_) {
        if (!Fill()) {
            if (pos_ == end_) {
                return false;
            }
            unit = kNoUnit; // half a unit at the end of the file
            return true;
        }
    }
    unit = UnitAt(pos_);
    return true;
}

void GedcomFile::Skip(std::size_t bytes) {
    bytes = std::min(bytes, end_ - pos_);
    pos_ += bytes;
    consumed_ += static_cast<std::int64_t>(bytes);
}

bool GedcomFile::HasMore() {
    return pos_ < end_ || Fill();
}

template <class IsEnd> void GedcomFile::ReadRaw(IsEnd isEnd, bool crLf) {
    raw_.clear();
    for (;;) {
        char32_t unit = 0;
        if (!PeekUnit(unit)) {
            return;
        }
        if (unit == kNoUnit) {
            raw_.append(buffer_.data() + pos_, end_ - pos_);
            Skip(end_ - pos_);
            return;
        }
        // Scan the whole units in the buffer for the line end.
        const std::size_t stop = end_ - (end_ - pos_) % unit_;
        std::size_t i = pos_;
        if constexpr (std::is_same_v<IsEnd, char>) {
            if (unit_ == 1) {
                const void* hit = std::memchr(buffer_.data() + pos_, isEnd, stop - pos_);
                i = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - buffer_.data())
                        : stop;
            } else {
                while (i < stop && UnitAt(i) != static_cast<char32_t>(isEnd)) {
                    i += unit_;
                }
            }
        } else {
            while (i < stop && !isEnd(UnitAt(i))) {
                i += unit_;
            }
        }
        if (raw_.size() < kMaxLineBytes) {
            raw_.append(buffer_.data() + pos_, std::min(i - pos_, kMaxLineBytes - raw_.size()));
        }
        const bool found = i < stop;
        const char32_t end = found ? UnitAt(i) : 0;
        Skip(i - pos_);
        if (found) {
            Skip(unit_);
            if (crLf && end == '\r' && PeekUnit(unit) && unit == '\n') {
                Skip(unit_);
            }
            return;
        }
    }
}

const std::string& GedcomFile::Decoded() {
    line_.clear();
    DecodeLine(encoding_, raw_, line_);
    return line_;
}

const std::string& GedcomFile::GEDCOM2Input() {
    ReadRaw('\n', false);
    return Decoded();
}

const std::string& GedcomFile::GEDCOM4Input() {
    ReadRaw('\r', true);
    return Decoded();
}

std::size_t GedcomFile::FindBom() {
    Rewind();
    unsigned char b[3] = {0, 0, 0};
    const std::size_t n = std::fread(b, 1, 3, file_.get());
    if (std::ferror(file_.get()) != 0) {
        ThrowSystem(errno != 0 ? errno : EIO, path_);
    }
    if (n == 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        encoding_ = TextEncoding::Utf8;
        return 3;
    }
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        encoding_ = TextEncoding::Utf16LE;
        return 2;
    }
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        encoding_ = TextEncoding::Utf16BE;
        return 2;
    }
    return 0;
}

// The character set the header record declares; its lines end where the next record starts.
TextEncoding GedcomFile::ScanHeader() {
    Rewind();
    bool first = true;
    while (HasMore()) {
        ReadRaw([](char32_t u) { return u == '\r' || u == '\n'; }, true);
        const std::string_view line = text::TrimBlanks(raw_);
        if (line.empty()) {
            continue;
        }
        if (!first && line[0] == '0') {
            break;
        }
        first = false;
        if (const TextEncoding declared = DeclaredEncoding(line);
            declared != TextEncoding::Windows1252) {
            return declared;
        }
    }
    return TextEncoding::Windows1252;
}

bool GedcomFile::ValidUtf8Throughout() {
    Rewind();
    for (;;) {
        const bool more = Fill();
        const char* data = buffer_.data() + pos_;
        const std::size_t size = end_ - pos_;
        if (!more) {
            return text::IsValidUtf8(std::string_view(data, size));
        }
        const std::size_t cut = Utf8Boundary(data, size);
        if (!text::IsValidUtf8(std::string_view(data, cut))) {
            return false;
        }
        pos_ += cut;
    }
}

LineEndForm GedcomFile::FindLineEndForm() {
    Rewind();
    char32_t unit = 0;
    LineEndForm form = LineEndForm::Lf; // no line end at all: the one line runs to the end
    while (PeekUnit(unit)) {
        if (unit == '\r' || unit == '\n') {
            form = unit == '\r' ? LineEndForm::Cr : LineEndForm::Lf;
            break;
        }
        Skip(unit == kNoUnit ? end_ - pos_ : unit_);
    }
    return form;
}

} // namespace rw::gedcom
