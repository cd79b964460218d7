// The summary of the open tree.
#include "gui/app/TreeSummary.h"

#include "db/Sqlite.h"
#include "db/TreeDatabase.h"
#include "db/TreeSettings.h"

namespace rw::app {

namespace {

// Only the newest import-log row is read. The four columns come back by position: file name, date,
// individual count, family count.
std::optional<TreeSummary::Import> LastImport(db::Database& database) {
    // The log grows by one row per import: the newest has the highest rowid.
    db::Statement st(database.Handle(), "SELECT FileName, ImportDate, Individuals, Families "
                                        "FROM \"ImportLog\" ORDER BY rowid DESC LIMIT 1");
    // An empty import log gives no row. The summary then has no last import at all, rather than
    // one with empty fields.
    if (!st.Step()) {
        return std::nullopt;
    }
    TreeSummary::Import import;
    import.file = st.Column(0).AsText();
    import.date = st.Column(1).AsText();
    import.individuals = st.ColumnInt(2);
    import.families = st.ColumnInt(3);
    return import;
}

std::optional<TreeSummary::Publication> LastPublication(db::Database& database) {
    auto folder = db::ReadSetting(database, "LastPublished.Folder");
    // A publication is reported only when its folder setting exists and is non-empty. Without it,
    // none of the other publication settings are read.
    if (!folder || folder->empty()) {
        return std::nullopt;
    }
    // Any other missing setting becomes an empty string, so a partly written record still yields a
    // publication.
    const auto read = [&database](const char* name) {
        return db::ReadSetting(database, name).value_or(std::string());
    };
    TreeSummary::Publication publication;
    publication.folder = std::move(*folder);
    publication.firstPage = read("LastPublished.FirstPage");
    publication.report = read("LastPublished.Report");
    publication.date = read("LastPublished.Date");
    publication.pages = read("LastPublished.Pages");
    return publication;
}

} // namespace

TreeSummary ReadTreeSummary(db::TreeDatabase& tree) {
    TreeSummary summary;
    // The counts come from the first row of the statistics table, so the cursor is moved there
    // before reading. The family count is taken from MarrCnt.
    tree.StatsTbl->MoveFirst();
    summary.individuals = tree.StatsTbl->Number("IndiCnt");
    summary.families = tree.StatsTbl->Number("MarrCnt");
    summary.lastImport = LastImport(tree.Db());
    summary.lastPublication = LastPublication(tree.Db());
    return summary;
}

} // namespace rw::app
