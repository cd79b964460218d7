// Event dates, places and ages: a level-2 line goes to the event its level-1 line names (birth,
// baptism, christening, death, burial of the individual, marriage of the family). Under any
// other level-1 line (an occupation, a title, a divorce, a residence) it changes nothing.
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "text/Utf8.h"

namespace rw::gedcom {

void GedcomImport::StoreEventValue(bool isDate, std::string_view value, const char* message) {
    using Level1 = ImportState::Level1;
    if (state_.context == Level1::Marr) {
        if (db::RecordSet* row = FamRow(message)) {
            row->SetField(isDate ? "MarrDate" : "MarrPlac", value);
        }
        return;
    }
    if (!HasIndiRow()) {
        return;
    }
    switch (state_.context) {
    case Level1::Birt:
        SetIndi(isDate ? IndiField::BirtDate : IndiField::BirtPlac, value);
        break;
    case Level1::Deat:
        SetIndi(isDate ? IndiField::DeatDate : IndiField::DeatPlac, value);
        break;
    case Level1::Bapm:
        SetIndi(isDate ? IndiField::BapmDate : IndiField::BapmPlac, value);
        break;
    case Level1::Chr: // kept for the baptism fields, used when the record has no baptism
        (isDate ? chrDate_ : chrPlac_) = std::string(value);
        break;
    case Level1::Buri:
        SetIndi(isDate ? IndiField::BuriDate : IndiField::BuriPlac, value);
        break;
    case Level1::Marr:
    case Level1::Note:
    case Level1::Other:
        break;
    }
}

void GedcomImport::UpdateDate(const GedcomLine& line) {
    constexpr const char* message = "Error in Update Date \r\n";
    Trap(message, [&] { StoreEventValue(true, line.value, message); });
}

void GedcomImport::UpdatePlac(const GedcomLine& line) {
    // The one handler whose error does not end the import: the place is left out and reading
    // goes on with the next line.
    constexpr const char* message = "Error in UpdatePlac \r\n";
    try {
        StoreEventValue(false, line.value, message);
    } catch (const ImportAborted&) {
        throw;
    } catch (const std::exception& e) {
        ShowHandlerError(message, e);
    }
}

void GedcomImport::UpdateAge(const GedcomLine& line) {
    Trap("Error in UpdateAge \r\n", [&] {
        if (HasIndiRow() && state_.context == ImportState::Level1::Deat) {
            SetIndi(IndiField::DeatAge, line.value);
        }
    });
}

} // namespace rw::gedcom
