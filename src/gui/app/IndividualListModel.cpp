// The rows of the database browser's grid.
#include "gui/app/IndividualListModel.h"

#include "db/Collation.h"
#include "db/Database.h"
#include "db/RecordSet.h"
#include "db/Sqlite.h"
#include "db/StoreError.h"

#include <algorithm>

namespace rw::app {

namespace {
// Rows per read and the grain of ReadAtOffset's blocks: row 300 is read in the block starting at
// 256.
constexpr int kBlock = 128;
// Once this many blocks are held, Keep drops them all before storing the next.
constexpr std::size_t kKeptBlocks = 64;
// With 5000 individuals the anchors sit at rows 0, 2048 and 4096, so a position count scans fewer
// than 2048 rows.
constexpr int kAnchorStep = 2048;
// rowid first, then the five shown cells in the order of kHeaders.
const char* const kColumns = "rowid, Refn, Surname, GivenNames, Titl, RIN";
const char* const kHeaders[] = {"Refn", "Surname", "Given Names", "Titl", "RIN"};

QString Text(const db::Statement& st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), col));
    return text == nullptr ? QString() : QString::fromUtf8(text);
}
} // namespace

IndividualListModel::IndividualListModel(db::Database& database, QObject* parent)
    : QAbstractTableModel(parent), database_(database) {
    ReadAnchors();
}

// A single full scan in the grid's order counts every individual into count_ and keeps the key of
// rows 0, 2048, 4096 and so on.
void IndividualListModel::ReadAnchors() {
    db::Statement st(database_.Handle(), "SELECT Surname, GivenNames, rowid FROM IndiTbl "
                                         "ORDER BY Surname, GivenNames, rowid");
    int row = 0;
    for (; st.Step(); ++row) {
        if (row % kAnchorStep == 0) {
            anchors_.push_back(
                {st.Column(0).AsText(), st.Column(1).AsText(), st.ColumnInt(2), row});
        }
    }
    count_ = row;
}

// Gives the number of rows ordered before the key: a binary search finds the last anchor not after
// it, then SQL counts rows from that anchor up to the key. An anchor at row 4096 with 10 rows
// between it and the key gives 4106.
int IndividualListModel::CountBefore(const std::string& surname, const std::string& given,
                                     std::int64_t rowid) {
    // The last anchor at or before the key, by the same order as the index.
    const auto before = [&](const Anchor& a) {
        int c = db::CollateText(a.surname, surname);
        if (c == 0) {
            c = db::CollateText(a.given, given);
        }
        // rowid breaks ties between equal names, as the last column of the ORDER BY does.
        return c < 0 || (c == 0 && a.rowid <= rowid);
    };
    // The anchors were read in the collation's order, so before holds for a prefix of them, as
    // partition_point requires.
    const auto after = std::partition_point(anchors_.begin(), anchors_.end(), before);
    // With no anchors (an empty table) or a key before row 0's, the key's position is 0.
    if (after == anchors_.begin()) {
        return 0;
    }
    const Anchor& a = *(after - 1);
    db::Statement st(database_.Handle(),
                     "SELECT count(*) FROM IndiTbl WHERE (Surname, GivenNames, rowid) >= (?1, ?2, "
                     "?3) AND (Surname, GivenNames, rowid) < (?4, ?5, ?6)");
    st.Bind(1, db::Value(a.surname));
    st.Bind(2, db::Value(a.given));
    st.Bind(3, db::Value(a.rowid));
    st.Bind(4, db::Value(surname));
    st.Bind(5, db::Value(given));
    st.Bind(6, db::Value(rowid));
    // A failed step adds nothing, leaving the anchor's own row.
    return a.row + (st.Step() ? static_cast<int>(st.ColumnInt(0)) : 0);
}

int IndividualListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int IndividualListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 5;
}

QVariant IndividualListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < 5) {
        return QString(kHeaders[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant IndividualListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const Row* row = Find(index.row());
    if (row == nullptr) {
        try {
            ReadAtOffset(index.row());
        } catch (const db::StoreError&) {
            return {}; // painting cannot carry a failure: the row shows empty until read again
        }
        row = Find(index.row());
    }
    // Find can still fail after a read when the row lies past the last individual, since Keep
    // stores no empty block.
    return row == nullptr ? QVariant() : QVariant(row->cells[index.column()]);
}

const IndividualListModel::Row* IndividualListModel::Find(int row) const {
    // upper_bound gives the first block starting after row, so only the one before it can hold the
    // row; past its end the row is not cached.
    auto it = blocks_.upper_bound(row);
    if (it == blocks_.begin()) {
        return nullptr;
    }
    --it;
    const Block& b = it->second;
    const int offset = row - b.first;
    return offset < static_cast<int>(b.rows.size()) ? &b.rows[static_cast<std::size_t>(offset)]
                                                    : nullptr;
}

void IndividualListModel::Keep(Block block) const {
    if (block.rows.empty()) {
        return;
    }
    // Clearing everything rather than evicting one keeps this simple; rows still on screen are
    // read again when painted.
    if (blocks_.size() >= kKeptBlocks) {
        blocks_.clear(); // the grid asks again for what it shows
    }
    blocks_[block.first] = std::move(block);
}

void IndividualListModel::ReadAtOffset(int row) const {
    // Aligns to a block start: row 300 gives 256.
    const int first = row - row % kBlock;
    db::Statement st(database_.Handle(),
                     std::string("SELECT ") + kColumns +
                         " FROM IndiTbl ORDER BY Surname, GivenNames, rowid LIMIT ?1 OFFSET ?2");
    st.Bind(1, db::Value(kBlock));
    st.Bind(2, db::Value(first));
    Block block{first, {}};
    while (st.Step()) {
        Row r{st.ColumnInt(0), {Text(st, 1), Text(st, 2), Text(st, 3), Text(st, 4), Text(st, 5)}};
        block.rows.push_back(std::move(r));
    }
    Keep(std::move(block));
}

// Reads up to kBlock rows before the key (in descending order, then reversed) and up to kBlock
// from the key on, storing them as one block. The key sits at row, so with 10 rows found before
// row 500 the block starts at 490.
void IndividualListModel::ReadAround(int row, const std::string& surname, const std::string& given,
                                     std::int64_t rowid) {
    const auto read = [&](const char* cmp, const char* order) {
        db::Statement st(database_.Handle(),
                         std::string("SELECT ") + kColumns +
                             " FROM IndiTbl WHERE (Surname, GivenNames, rowid) " + cmp +
                             " (?1, ?2, ?3) ORDER BY Surname " + order + ", GivenNames " + order +
                             ", rowid " + order + " LIMIT ?4");
        st.Bind(1, db::Value(surname));
        st.Bind(2, db::Value(given));
        st.Bind(3, db::Value(rowid));
        st.Bind(4, db::Value(kBlock));
        std::vector<Row> rows;
        while (st.Step()) {
            rows.push_back(Row{st.ColumnInt(0),
                               {Text(st, 1), Text(st, 2), Text(st, 3), Text(st, 4), Text(st, 5)}});
        }
        return rows;
    };
    std::vector<Row> before = read("<", "DESC");
    std::vector<Row> after = read(">=", "ASC");
    std::vector<Row> rows(before.rbegin(), before.rend());
    // This start is right only if row is the key's true position, as RowOf's CountBefore gives it.
    const int first = row - static_cast<int>(before.size());
    rows.insert(rows.end(), std::make_move_iterator(after.begin()),
                std::make_move_iterator(after.end()));
    Keep(Block{first, std::move(rows)});
}

// The bookmark serves as the rowid in the key, so the result is the record's position in the
// grid's order; -1 when nothing is current.
int IndividualListModel::RowOf(const db::RecordSet& indi) {
    if (!indi.HasCurrent()) {
        return -1;
    }
    // The import never leaves a name without a value; the anchors read a missing one as "".
    const std::string surname = indi.Text("Surname");
    const std::string given = indi.Text("GivenNames");
    const std::int64_t rowid = indi.GetBookmark();
    const int row = CountBefore(surname, given, rowid);
    // Keyed reads replace an OFFSET read here, filling the rows around the answer only when they
    // are not cached.
    if (Find(row) == nullptr) {
        ReadAround(row, surname, given, rowid);
    }
    return row;
}

std::int64_t IndividualListModel::RowidAt(int row) const {
    const Row* r = Find(row);
    if (r == nullptr) {
        ReadAtOffset(row);
        r = Find(row);
    }
    // 0 when the row is past the end or nothing could be read.
    return r == nullptr ? 0 : r->rowid;
}

void IndividualListModel::Redraw() {
    if (count_ > 0) {
        // Signals every row and all five columns; cached blocks are kept, so cells repaint from
        // them.
        emit dataChanged(index(0, 0), index(count_ - 1, 4));
    }
}

} // namespace rw::app
