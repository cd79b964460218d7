// The family view (one marriage with its children) and the notes viewer.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace rw::db {
class RecordSet;
class TreeDatabase;
} // namespace rw::db

namespace rw::app {

// Shows the family of the individual current in data1 and the marriage marrNo (spouseText as
// the spouse list shows it); nothing is shown when no such family is found. Returns the RIN
// of the child the user chose (double click or Enter).
std::optional<std::int64_t> ShowFamilyView(db::TreeDatabase& tree, const db::RecordSet& data1,
                                           std::int64_t marrNo, const QString& spouseText,
                                           QWidget* parent);

// Shows the notes text of a person.
void ShowNotesViewer(const QString& name, const QString& notes, QWidget* parent);

} // namespace rw::app
