// The table of stored options.
#include "options/StoredOptions.h"

#include "text/NoCase.h"

#include <charconv>

namespace rw {

namespace {

using K = StoredKind;
using O = HtmlOptions;

} // namespace

// Flag and YesNo share the range 0 to 1 though their fields differ; Text breaks out and gets {0,
// 0}, which SetStoredOption never checks because texts return before the range test.
OptionRange RangeOf(StoredKind kind) {
    switch (kind) {
    case K::Flag:
    case K::YesNo:
        return {0, 1};
    case K::Size:
        return {0, 4};
    case K::Color:
        return {0, 16777215};
    case K::Text:
        break;
    }
    return {0, 0};
}

namespace {

// Chooses the column type OptionsDef gives each field: Flag and Size are Integer, YesNo is the
// Yes/No type, Color is Long and Text falls through to Text.
db::FieldType FieldTypeOf(StoredKind kind) {
    switch (kind) {
    case K::Flag:
    case K::Size:
        return db::FieldType::Integer;
    case K::YesNo:
        return db::FieldType::YesNo;
    case K::Color:
        return db::FieldType::Long;
    case K::Text:
        break;
    }
    return db::FieldType::Text;
}

// Case-insensitive linear search over StoredOptions, so "bgcolor" finds BGColor; nullptr when no
// entry matches.
const StoredOption* Find(std::string_view name) {
    for (const StoredOption& option : StoredOptions()) {
        if (text::EqualNoCase(option.name, name)) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

// Built once, on the first call; the order is the field order of the Options table. Five texts
// name a loadedWhen flag (BkgndFile, BannFile, BannTitle, HomeURL, EMailAddress); the other texts
// have none.
const std::vector<StoredOption>& StoredOptions() {
    static const std::vector<StoredOption> options = {
        {"InclNotes", K::Flag, &O::InclNotes},
        {"UseBkgnd", K::Flag, &O::UseBkgnd},
        {"BkgndFile", K::Text, &O::BkgndFile, "UseBkgnd"},
        {"UseBanner", K::Flag, &O::UseBanner},
        {"BannFile", K::Text, &O::BannFile, "UseBanner"},
        {"UseTitle", K::Flag, &O::UseTitle},
        {"BannTitle", K::Text, &O::BannTitle, "UseTitle"},
        {"BGColor", K::Color, &O::BGColor},
        {"FGColor", K::Color, &O::FGColor},
        {"LKColor", K::Color, &O::LKColor},
        {"ALColor", K::Color, &O::ALColor},
        {"VLColor", K::Color, &O::VLColor},
        {"BTColor", K::Color, &O::BTColor},
        {"BTFont", K::Size, &O::BTFont},
        {"INFont", K::Size, &O::INFont},
        {"GNFont", K::Size, &O::GNFont},
        {"INColor", K::Color, &O::INColor},
        {"GNColor", K::Color, &O::GNColor},
        {"UseURLOption", K::Flag, &O::UseURLOption},
        {"HomeImageSel", K::YesNo, &O::HomeImageSel},
        {"HomeTextSel", K::YesNo, &O::HomeTextSel},
        {"HomeImage", K::Text, &O::HomeImage},
        {"HomeText", K::Text, &O::HomeText},
        {"HomeURL", K::Text, &O::HomeURL, "UseURLOption"},
        {"UseEMailOption", K::Flag, &O::UseEMailOption},
        {"EMailImageSel", K::YesNo, &O::EMailImageSel},
        {"EMailTextSel", K::YesNo, &O::EMailTextSel},
        {"EMailImage", K::Text, &O::EMailImage},
        {"EMailText", K::Text, &O::EMailText},
        {"EMailAddress", K::Text, &O::EMailAddress, "UseEMailOption"},
    };
    return options;
}

// Built once by an immediately invoked lambda: the "Options" table with one field per
// StoredOptions entry, in that order, typed by FieldTypeOf; the other two members of the
// definition stay empty.
const db::TableDef& OptionsDef() {
    static const db::TableDef def = [] {
        db::TableDef d{"Options", {}, {}};
        for (const StoredOption& option : StoredOptions()) {
            d.fields.push_back({option.name, FieldTypeOf(option.kind)});
        }
        return d;
    }();
    return def;
}

// Follows StoredOptions, so the names match the Options table's fields one for one and in the same
// order.
std::vector<std::string> StoredOptionNames() {
    std::vector<std::string> names;
    for (const StoredOption& option : StoredOptions()) {
        names.emplace_back(option.name);
    }
    return names;
}

bool SetStoredOption(HtmlOptions& o, std::string_view name, std::string_view value,
                     std::string& error) {
    const StoredOption* option = Find(name);
    if (option == nullptr) {
        error = "\"" + std::string(name) + "\" is not a stored option";
        return false;
    }
    // Text options take the value as given, empty included, and skip the number parse and range
    // test.
    if (const auto* member = std::get_if<std::string HtmlOptions::*>(&option->member)) {
        o.** member = std::string(value);
        return true;
    }
    const OptionRange range = RangeOf(option->kind);
    long n = 0;
    // from_chars accepts base-10 digits with an optional minus only; "1 " or "+1" fails the end
    // check, and a number out of range for long sets ec. "2" passes for a Size option, but for a
    // YesNo option it fails the 0 to 1 bound.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < range.low ||
        n > range.high) {
        error = std::string(option->name) + " takes a whole number from " +
                std::to_string(range.low) + " to " + std::to_string(range.high) + ", not \"" +
                std::string(value) + "\"";
        return false;
    }
    // Writes the checked number into the bool or int member (1 becomes true); the string branch is
    // compiled out, texts having returned above.
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(o.*member)>;
            if constexpr (!std::is_same_v<T, std::string>) {
                o.*member = static_cast<T>(n);
            }
        },
        option->member);
    // The variants compare equal only for the same alternative holding the same member pointer, so
    // only the BGColor entry matches; it keeps StoredBGColor equal to the BGColor just set.
    if (option->member == StoredOption{"", K::Color, &O::BGColor}.member) {
        o.StoredBGColor = o.BGColor;
    }
    return true;
}

} // namespace rw
