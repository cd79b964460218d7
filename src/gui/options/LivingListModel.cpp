// The rows of the list of people treated as living.
#include "gui/options/LivingListModel.h"

namespace rw::options {

namespace {
// The order of these columns fixes both the cells and the header captions. kColumns counts them.
enum Column { kRin, kName, kReason, kOnPages, kColumns };
} // namespace

LivingListModel::LivingListModel(QObject* parent) : QAbstractTableModel(parent) {}

int LivingListModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: any valid parent has no rows or columns beneath it.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LivingListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant LivingListModel::data(const QModelIndex& index, int role) const {
    // A row past the end yields an empty value instead of reading outside rows_.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const privacy::LivingEntry& row = rows_[static_cast<std::size_t>(index.row())];
    // RIN is right-aligned. This is checked before the display-role test, which would otherwise
    // return nothing for this role.
    if (role == Qt::TextAlignmentRole && index.column() == kRin) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case kRin:
        return QString::number(row.rin);
    case kName:
        return QString::fromStdString(row.name);
    case kReason:
        return QString::fromStdString(row.reason);
    case kOnPages:
        // The "On the pages" column shows the same effect text on every row.
        return effect_;
    default:
        return {};
    }
}

QVariant LivingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static const char* const kCaptions[] = {"RIN", "Name", "Reason", "On the pages"};
    // A section outside 0 to 3 gets an empty value.
    return section >= 0 && section < kColumns ? QString(kCaptions[section]) : QVariant();
}

void LivingListModel::SetRows(std::vector<privacy::LivingEntry> rows, const QString& effect) {
    // The reset brackets the swap of rows and effect, so attached views drop every index and
    // reread everything.
    beginResetModel();
    rows_ = std::move(rows);
    effect_ = effect;
    endResetModel();
}

std::int64_t LivingListModel::RinAt(int row) const {
    // A row outside the table gives 0.
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].rin : 0;
}

} // namespace rw::options
