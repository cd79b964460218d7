// Event dates, places and ages: a level-2 line goes to the event that the flags of the level-1
// line above it name (birth, baptism, death, burial of the individual, marriage of the family).
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "gedcom/LineText.h"

namespace rw::gedcom {

void GedcomImport::StoreEventValue(bool isDate, std::string_view value, const char* message) {
    if (state_.lMarr) {
        if (db::RecordSet* row = FamRow(message)) {
            row->SetField(isDate ? "MarrDate" : "MarrPlac", value);
        }
        return;
    }
    if (!HasIndiRow()) {
        return;
    }
    if (state_.lBirt) {
        SetIndi(isDate ? IndiField::BirtDate : IndiField::BirtPlac, value);
    } else if (state_.lDeat) {
        SetIndi(isDate ? IndiField::DeatDate : IndiField::DeatPlac, value);
    } else if (state_.lBapm) {
        SetIndi(isDate ? IndiField::BapmDate : IndiField::BapmPlac, value);
    } else if (state_.lBuri) {
        SetIndi(isDate ? IndiField::BuriDate : IndiField::BuriPlac, value);
    }
}

void GedcomImport::UpdateDate(std::string_view cLine) {
    constexpr const char* message = "Error in Update Date \r\n";
    Trap(message, [&] { StoreEventValue(true, CharsFrom(cLine, 8), message); });
}

void GedcomImport::UpdatePlac(std::string_view cLine) {
    // The one handler whose error does not end the import: the place is left out and reading
    // goes on with the next line.
    constexpr const char* message = "Error in UpdatePlac \r\n";
    try {
        StoreEventValue(false, CharsFrom(cLine, 8), message);
    } catch (const ImportAborted&) {
        throw;
    } catch (const std::exception& e) {
        ShowHandlerError(message, e);
    }
}

void GedcomImport::UpdateAge(std::string_view cLine) {
    Trap("Error in UpdateAge \r\n", [&] {
        if (HasIndiRow() && state_.lDeat) {
            SetIndi(IndiField::DeatAge, CharsFrom(cLine, 7));
        }
    });
}

} // namespace rw::gedcom
