// What the main window says about the open tree: its size, its last import and its last
// publication, read from the statistics row, the import log and the tree's settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rw::db {
class TreeDatabase;
}

namespace rw::app {

struct TreeSummary {
    struct Import {
        std::string file; // the file's name, as the import log keeps it
        std::string date; // YYYY-MM-DD
        std::int64_t individuals = 0;
        std::int64_t families = 0;
    };
    struct Publication {
        std::string folder;
        std::string firstPage; // full path
        std::string report;    // the report's caption
        std::string date;      // ISO 8601 local date and time
        std::string pages;     // digits: files written
    };

    std::int64_t individuals = 0;
    std::int64_t families = 0;
    std::optional<Import> lastImport;
    std::optional<Publication> lastPublication; // present once a run has completed
};

// Reads the summary of the open tree. Each part is one read of one row (the statistics row,
// the newest log entry, a few settings), so it costs the same for any size of tree.
TreeSummary ReadTreeSummary(db::TreeDatabase& tree);

} // namespace rw::app
