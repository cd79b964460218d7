// The stored options: one table of the Options row's fields, from which the row's layout, the
// values of a new tree, loading, saving and setting by name all follow.
#pragma once

#include "db/TableDef.h"
#include "options/HtmlOptions.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rw {

// How a stored option is kept in its field.
enum class StoredKind {
    Flag,  // a whole number, 1 for ticked (Integer)
    YesNo, // a Yes/No field
    Size,  // a font size step 0..4 (Integer)
    Color, // red + 256 × green + 65536 × blue (Long)
    Text,  // a text; an emptied text is saved as no value
};

// The whole numbers a kind of option takes (a text takes none: 0..0).
struct OptionRange {
    long low;
    long high;
};
OptionRange RangeOf(StoredKind kind);

struct StoredOption {
    const char* name;
    StoredKind kind;
    // Colours (std::int32_t) and size steps share the whole-number alternative.
    std::variant<bool HtmlOptions::*, int HtmlOptions::*, std::string HtmlOptions::*> member;
    // Text only: the Flag field whose value 1 makes the text load ("" loads otherwise).
    const char* loadedWhen = nullptr;
};

// Every field of the Options row, in stored order.
const std::vector<StoredOption>& StoredOptions();
// The Options table as the store defines it.
const db::TableDef& OptionsDef();
// The Options field names in their stored order.
std::vector<std::string> StoredOptionNames();
// Sets a stored option from text (Yes/No and flags as 1/0); false with a message when the
// name or value is not valid.
bool SetStoredOption(HtmlOptions& options, std::string_view name, std::string_view value,
                     std::string& error);

} // namespace rw
