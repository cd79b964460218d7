// Text procedures several subsystems share.
#include "text/TextProcs.h"

#include "text/Utf8.h"

namespace rw {

using text::CharCount;
using text::CharSlice;
using text::TrimBlanks;

// Small text helpers shared by several subsystems. Lengths and cuts go through CharCount and
// CharSlice, which count characters, while ShortenPath's slash searches use byte positions.
// ZeroPad and PadLeft build on RepeatText. FormatName always puts one space between the trimmed
// given names and surname, even when one of them is empty.
std::string FormatName(std::string_view givenNames, std::string_view surname,
                       std::string_view title) {
    std::string name(TrimBlanks(givenNames));
    name += ' ';
    name += TrimBlanks(surname);
    if (const std::string_view t = TrimBlanks(title); !t.empty()) {
        name += ", ";
        name += t;
    }
    return name;
}

std::string ShortenPath(std::string_view path) {
    if (CharCount(path) <= 50) {
        return std::string(path);
    }
    std::string result(CharSlice(path, 0, 3));
    result += "...";
    const auto last = path.rfind('/');
    // Fewer than two slashes, or a last slash at position 0, give only the three characters and
    // "...". Otherwise the tail from the second-last slash follows, as in
    // "abc.../trees/family.ged".
    if (last == std::string_view::npos || last == 0) {
        return result;
    }
    const auto secondLast = path.rfind('/', last - 1);
    if (secondLast == std::string_view::npos) {
        return result;
    }
    result += path.substr(secondLast);
    return result;
}

std::string RepeatText(std::string_view text, int count) {
    std::string result;
    for (int i = 1; i <= count; ++i) {
        result += text;
    }
    return result;
}

std::string ZeroPad(std::string_view value, int width) {
    // Width zeros go before the value, and the result is cut to its last width characters: "7" at
    // width 3 gives "0007", then "007". "12345" gives "345", and a width of 0 or less gives empty.
    const std::string padded = RepeatText("0", width) + std::string(TrimBlanks(value));
    const std::size_t n = CharCount(padded);
    const std::size_t keep = width > 0 ? static_cast<std::size_t>(width) : 0;
    return std::string(CharSlice(padded, n - keep));
}

std::string ZeroPad(std::int64_t value, int width) {
    return ZeroPad(std::to_string(value), width);
}

std::string PadLeft(std::string_view value, int width, std::string_view fill) {
    const std::string_view s = TrimBlanks(value);
    // A negative count makes RepeatText return empty, so a value longer than width comes back
    // whole; a fill of several characters is repeated whole each time.
    return RepeatText(fill, width - static_cast<int>(CharCount(s))) + std::string(s);
}

std::string PadLeft(std::int64_t value, int width, std::string_view fill) {
    return PadLeft(std::to_string(value), width, fill);
}

bool StartsWithLetter(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    // Only the first byte is tested, so ASCII letters count, while a text starting with a
    // non-ASCII letter such as Ä does not.
    const char c = text[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace rw
