// The rows of the database browser's grid: every individual in name order, read a block at
// a time as the grid shows them, so a tree of a million people opens and searches quickly.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rw::db {
class Database;
class RecordSet;
} // namespace rw::db

namespace rw::app {

class IndividualListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit IndividualListModel(db::Database& database, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid row of the current record of a record set on IndiTbl; the rows around it are
    // read from its key, so showing them needs no counting.
    int RowOf(const db::RecordSet& indi);
    // The rowid (bookmark) of a grid row.
    std::int64_t RowidAt(int row) const;
    // Redraws the grid's rows.
    void Redraw();

private:
    struct Row {
        std::int64_t rowid;
        QString cells[5];
    };
    // A run of consecutive rows starting at grid row first.
    struct Block {
        int first;
        std::vector<Row> rows;
    };
    const Row* Find(int row) const;
    void ReadAtOffset(int row) const;
    void ReadAround(int row, const std::string& surname, const std::string& given,
                    std::int64_t rowid);
    void Keep(Block block) const;

    // Every kAnchorStep-th row's key in name order, read once: a row's number is the nearest
    // anchor's number plus a short count.
    struct Anchor {
        std::string surname;
        std::string given;
        std::int64_t rowid;
        int row;
    };
    void ReadAnchors();
    int CountBefore(const std::string& surname, const std::string& given, std::int64_t rowid);

    db::Database& database_;
    int count_ = 0;
    std::vector<Anchor> anchors_;
    mutable std::map<int, Block> blocks_; // by first row
};

} // namespace rw::app
