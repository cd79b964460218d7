// The user's mark on a person: treated as deceased, or kept private, whatever the dates say.
// The marks live in the tree's PersonMarks table, beside what the import read there (a death
// given without a date, the file's RESN restriction).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rw::db {
class Database;
}

namespace rw::privacy {

enum class Mark { None, Deceased, Private };

// "deceased", "private", "" for none: the stored value.
std::string_view MarkKeyword(Mark mark);
std::optional<Mark> MarkFromKeyword(std::string_view keyword);

// The mark of the individual rin; None when the tree keeps none (or predates marks).
Mark MarkOf(db::Database& database, std::int64_t rin);
// Sets or clears the mark of the individual rin, in a transaction of its own unless the
// caller's is open. False, with nothing written, when no individual has that RIN. Throws
// StoreError when it cannot be written.
bool SetMark(db::Database& database, std::int64_t rin, Mark mark);

} // namespace rw::privacy
