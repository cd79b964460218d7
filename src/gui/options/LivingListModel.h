// The rows of the list of people treated as living: RIN, name, the reason, and how the pages
// show them in the chosen mode. One vector of rows, so a long list costs no widget per cell.
#pragma once

#include "privacy/LivingPeople.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

namespace rw::options {

class LivingListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LivingListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shows rows in place of the ones shown, each with effect in the last column.
    void SetRows(std::vector<privacy::LivingEntry> rows, const QString& effect);
    // The RIN of a row; 0 when there is no such row.
    std::int64_t RinAt(int row) const;

private:
    std::vector<privacy::LivingEntry> rows_;
    QString effect_;
};

} // namespace rw::options
