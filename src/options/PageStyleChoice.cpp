// The tree's page style, in its settings.
#include "options/PageStyleChoice.h"

#include "db/TreeSettings.h"

namespace rw {

namespace {
// The settings key the style is stored under; ReadPageStyle and WritePageStyle share it, so a
// written style reads back.
constexpr std::string_view kStyleKey = "Pages.Style";
} // namespace

std::string_view PageStyleKeyword(PageStyle style) {
    return style == PageStyle::Modern ? "modern" : "classic";
}

// Matches each style's keyword exactly, so case counts: "modern" gives Modern, but "Modern" or "
// modern" gives nullopt.
std::optional<PageStyle> PageStyleFromKeyword(std::string_view keyword) {
    for (const PageStyle s : {PageStyle::Classic, PageStyle::Modern}) {
        if (PageStyleKeyword(s) == keyword) {
            return s;
        }
    }
    return std::nullopt;
}

std::string_view PageStyleCaption(PageStyle style) {
    return style == PageStyle::Modern ? "Modern" : "Classic";
}

PageStyle ReadPageStyle(db::Database& database) {
    const auto stored = db::ReadSetting(database, kStyleKey);
    // A stored value such as "retro" parses to nullopt, which value_or turns into Classic, the
    // same result as no setting at all.
    return stored ? PageStyleFromKeyword(*stored).value_or(PageStyle::Classic) : PageStyle::Classic;
}

void WritePageStyle(db::Database& database, PageStyle style) {
    // Compares with the style as read, not as stored, so writing Classic over an unreadable stored
    // value leaves that value untouched.
    if (ReadPageStyle(database) != style) {
        db::WriteSetting(database, kStyleKey, PageStyleKeyword(style));
    }
}

} // namespace rw
