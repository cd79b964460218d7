// Splitting a name value into given names, surname and title; surnames upper-cased with ICU.
#include "gedcom/NameParts.h"

#include "text/Utf8.h"

#include <memory>
#include <unicode/ucasemap.h>

namespace rw::gedcom {

namespace {

struct CaseMapCloser {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

const UCaseMap* RootCaseMap() {
    static const std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCaseMap* m = ucasemap_open("", 0, &status);
        return std::unique_ptr<UCaseMap, CaseMapCloser>(U_SUCCESS(status) ? m : nullptr);
    }();
    return map.get();
}

bool IsAscii(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    if (IsAscii(text)) {
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return upper;
    }
    const UCaseMap* map = RootCaseMap();
    if (map == nullptr) {
        return upper;
    }
    // Full case mapping can lengthen the text ("ß" gives "SS"); ask again when it did not fit.
    upper.resize(text.size() + 16);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t n =
            ucasemap_utf8ToUpper(map, upper.data(), static_cast<std::int32_t>(upper.size()),
                                 text.data(), static_cast<std::int32_t>(text.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            upper.resize(static_cast<std::size_t>(n));
            continue;
        }
        if (U_FAILURE(status)) {
            return std::string(text);
        }
        upper.resize(static_cast<std::size_t>(n));
        return upper;
    }
    return std::string(text);
}

NameParts SplitName(std::string_view name) {
    NameParts parts;
    const auto p1 = name.find('/');
    if (p1 == std::string_view::npos) {
        parts.GivenNames = std::string(name);
        return parts;
    }
    parts.GivenNames = std::string(name.substr(0, p1));
    const std::string_view rest = name.substr(p1 + 1);
    const auto p2 = rest.find('/');
    if (p2 == std::string_view::npos) {
        parts.Surname = UpperCase(text::TrimBlanks(rest));
        return parts;
    }
    parts.Surname = UpperCase(text::TrimBlanks(rest.substr(0, p2)));
    // What follows the surname is a suffix ("Jr.", "II", "Sir"), written with a comma or
    // without: after a comma, the text behind it; otherwise all of it.
    std::string_view tail = rest.substr(p2 + 1);
    if (const auto comma = tail.find(','); comma != std::string_view::npos) {
        tail = tail.substr(comma + 1);
    }
    parts.Titl = std::string(text::TrimBlanks(tail));
    return parts;
}

} // namespace rw::gedcom
