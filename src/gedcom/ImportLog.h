// The log of the imports of a tree: which file content went in when, so that the same file
// is not imported twice by mistake.
#pragma once

#include "gedcom/ImportReport.h"

#include <optional>
#include <string>

namespace rw::db {
class TreeDatabase;
}

namespace rw::gedcom {

// A file as the log knows it: its name, its size and a 64-bit hash of its content.
struct FileIdentity {
    std::string name;
    std::string size; // digits
    std::string hash; // 16 hexadecimal digits
};

// Reads the whole file once; nothing when it cannot be read (the import reports that).
std::optional<FileIdentity> IdentifyFile(const std::string& path);
// The date of an earlier import of the same content into this tree, if there was one.
std::optional<std::string> ImportedOn(db::TreeDatabase& tree, const FileIdentity& file);
// Adds the import to the log (inside the import's transaction), dated today.
void LogImport(db::TreeDatabase& tree, const FileIdentity& file, const ImportReport& report);

} // namespace rw::gedcom
