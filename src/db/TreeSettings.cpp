// Values a tree keeps by name.
#include "db/TreeSettings.h"

#include "db/Database.h"
#include "db/Sqlite.h"

namespace rw::db {

// Absent in three cases: no Settings table, no row of that name, or a null Value. A stored number
// comes back as its digits through AsText.
std::optional<std::string> ReadSetting(Database& database, std::string_view name) {
    if (!database.HasTable("Settings")) {
        return std::nullopt;
    }
    Statement st(database.Handle(),
                 "SELECT Value FROM " + QuoteName("Settings") + " WHERE Name = ?1");
    st.Bind(1, Value(name));
    if (!st.Step()) {
        return std::nullopt;
    }
    const Value value = st.Column(0);
    return value.IsNull() ? std::nullopt : std::optional<std::string>(value.AsText());
}

void WriteSetting(Database& database, std::string_view name, std::string_view value) {
    // SQLite accepts this upsert only if Name has a unique key in Settings. Writing a name a
    // second time replaces its Value instead of adding a row.
    Statement st(database.Handle(), "INSERT INTO \"Settings\" (Name, Value) VALUES (?1, ?2) "
                                    "ON CONFLICT (Name) DO UPDATE SET Value = excluded.Value");
    st.Bind(1, Value(name));
    st.Bind(2, Value(value));
    database.NoteChange();
    st.Step();
}

} // namespace rw::db
