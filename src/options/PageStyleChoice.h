// The tree's page style, kept in its settings: "classic" or "modern".
#pragma once

#include "options/HtmlOptions.h"

#include <optional>
#include <string_view>

namespace rw::db {
class Database;
}

namespace rw {

// "classic", "modern": the CLI's word and the stored value.
std::string_view PageStyleKeyword(PageStyle style);
std::optional<PageStyle> PageStyleFromKeyword(std::string_view keyword);
// "Classic", "Modern": the options dialog's captions.
std::string_view PageStyleCaption(PageStyle style);

// The stored style; none stored, or a value another program wrote wrongly, reads as Classic.
PageStyle ReadPageStyle(db::Database& database);
// Writes the style when it differs from the stored one. Throws StoreError when it cannot.
void WritePageStyle(db::Database& database, PageStyle style);

} // namespace rw
