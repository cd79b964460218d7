// How a table of the store is defined: its fields in order and its indexes.
#pragma once

#include <string>
#include <vector>

namespace rw::db {

enum class FieldType { Long, Integer, YesNo, Text, Memo };

// Length of a Text field defined without one: any GEDCOM line value, and any file path
// (the statistics row keeps the database's full path).
inline constexpr int kDefaultTextLength = 4096;

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0; // Text only: the most characters it holds; 0 gives kDefaultTextLength
};

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;
    bool primary = false;
    bool unique = false;
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
};

} // namespace rw::db
