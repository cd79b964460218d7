// The stored options by field name.
#include "options/StoredOptionFields.h"

#include "text/NoCase.h"

#include <charconv>
#include <variant>

namespace rw {

namespace {

// Inclusive bounds a whole-number option accepts when set from text; text entries keep the default
// {0, 0}, which is never checked.
struct Range {
    long low;
    long high;
};

// Colours (std::int32_t) and size steps share the whole-number alternative.
using Member = std::variant<bool HtmlOptions::*, int HtmlOptions::*, std::string HtmlOptions::*>;

// One stored option: its field name, the HtmlOptions member it reads and writes, and the range
// SetStoredOption enforces.
struct Entry {
    const char* name;
    Member member;
    Range range{0, 0};
};

// Built once, on the first call, as a function-local static; its order is the order
// StoredOptionNames returns.
const std::vector<Entry>& Entries() {
    // Flags take 0 or 1, size steps 0 to 4; the colour bound is applied to each colour member.
    constexpr Range flag{0, 1};
    constexpr Range size{0, 4};
    constexpr Range color{0, 16777215};
    static const std::vector<Entry> entries = {
        {"InclNotes", &HtmlOptions::InclNotes, flag},
        {"UseBkgnd", &HtmlOptions::UseBkgnd, flag},
        {"BkgndFile", &HtmlOptions::BkgndFile},
        {"UseBanner", &HtmlOptions::UseBanner, flag},
        {"BannFile", &HtmlOptions::BannFile},
        {"UseTitle", &HtmlOptions::UseTitle, flag},
        {"BannTitle", &HtmlOptions::BannTitle},
        {"BGColor", &HtmlOptions::BGColor, color},
        {"FGColor", &HtmlOptions::FGColor, color},
        {"LKColor", &HtmlOptions::LKColor, color},
        {"ALColor", &HtmlOptions::ALColor, color},
        {"VLColor", &HtmlOptions::VLColor, color},
        {"BTColor", &HtmlOptions::BTColor, color},
        {"BTFont", &HtmlOptions::BTFont, size},
        {"INFont", &HtmlOptions::INFont, size},
        {"GNFont", &HtmlOptions::GNFont, size},
        {"INColor", &HtmlOptions::INColor, color},
        {"GNColor", &HtmlOptions::GNColor, color},
        {"UseURLOption", &HtmlOptions::UseURLOption, flag},
        {"HomeImageSel", &HtmlOptions::HomeImageSel, flag},
        {"HomeTextSel", &HtmlOptions::HomeTextSel, flag},
        {"HomeImage", &HtmlOptions::HomeImage},
        {"HomeText", &HtmlOptions::HomeText},
        {"HomeURL", &HtmlOptions::HomeURL},
        {"UseEMailOption", &HtmlOptions::UseEMailOption, flag},
        {"EMailImageSel", &HtmlOptions::EMailImageSel, flag},
        {"EMailTextSel", &HtmlOptions::EMailTextSel, flag},
        {"EMailImage", &HtmlOptions::EMailImage},
        {"EMailText", &HtmlOptions::EMailText},
        {"EMailAddress", &HtmlOptions::EMailAddress},
    };
    return entries;
}

// Case-insensitive linear search, so "bgcolor" finds BGColor; nullptr for a name not in the table.
const Entry* Find(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (text::EqualNoCase(e.name, name)) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

std::vector<std::string> StoredOptionNames() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) {
        names.emplace_back(e.name);
    }
    return names;
}

// An unknown name yields an empty string, the same as an empty text option.
std::string StoredOptionText(const HtmlOptions& o, std::string_view name) {
    const Entry* e = Find(name);
    if (e == nullptr) {
        return {};
    }
    return std::visit(
        [&](auto member) -> std::string {
            // Each alternative is instantiated here; the string branch returns the text as it is,
            // the others go through long, so true gives "1" and a colour of 255 gives "255".
            const auto& value = o.*member;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                return std::to_string(static_cast<long>(value));
            }
        },
        e->member);
}

bool SetStoredOption(HtmlOptions& o, std::string_view name, std::string_view value,
                     std::string& error) {
    const Entry* e = Find(name);
    if (e == nullptr) {
        error = "\"" + std::string(name) + "\" is not a stored option";
        return false;
    }
    // Texts take any value, the empty one included, without a range check, and return before the
    // number parse.
    if (auto* text = std::get_if<std::string HtmlOptions::*>(&e->member)) {
        o.** text = std::string(value);
        return true;
    }
    long n = 0;
    // from_chars reads base-10 only: no leading blanks or plus sign, and end must reach the end of
    // value, so "3x" fails; an overflowing number sets ec. "5" for BTFont parses but fails the 0
    // to 4 bound.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < e->range.low ||
        n > e->range.high) {
        error = std::string(e->name) + " takes a whole number from " +
                std::to_string(e->range.low) + " to " + std::to_string(e->range.high) + ", not \"" +
                std::string(value) + "\"";
        return false;
    }
    // Assigns the checked number to the bool or int member (1 gives true for a flag); the string
    // branch compiles to nothing, since texts have already returned.
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(o.*member)>;
            if constexpr (!std::is_same_v<T, std::string>) {
                o.*member = static_cast<T>(n);
            }
        },
        e->member);
    // Setting BGColor also sets StoredBGColor to the same value; no other option touches it.
    if (text::EqualNoCase(e->name, "BGColor")) {
        o.StoredBGColor = o.BGColor;
    }
    return true;
}

} // namespace rw
