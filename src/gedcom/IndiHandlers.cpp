// Individual records: AddIndi opens the row of a new individual, the level-1 handlers fill its
// fields; the row is written once, when the next individual starts or reading ends.
#include "db/StoreError.h"
#include "db/TableDef.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "gedcom/NameParts.h"
#include "text/NoCase.h"
#include "text/Utf8.h"

#include <iterator>
#include <limits>

namespace rw::gedcom {

using text::TrimBlanks;

namespace {

// The fields AddIndi gives a value, with that value: every text empty, Sex "U". A field that a
// handler sets before the row is written keeps the handler's value.
struct IndiDefault {
    const char* field;
    const char* value;
};
constexpr IndiDefault kIndiDefaults[] = {
    {"GivenNames", ""}, {"Surname", ""},  {"Titl", ""},     {"Occu", ""},     {"Refn", ""},
    {"Sex", "U"},       {"BirtDate", ""}, {"BirtPlac", ""}, {"AdopDate", ""}, {"AdopPlac", ""},
    {"BapmDate", ""},   {"BapmPlac", ""}, {"DeatDate", ""}, {"DeatPlac", ""}, {"DeatAge", ""},
    {"BuriDate", ""},   {"BuriPlac", ""}};
static_assert(std::size(kIndiDefaults) == kIndiFieldCount);

} // namespace

bool GedcomImport::HasIndiRow() const {
    // CurrRIN is either the individual read last, whose row is open, or 0 before the first
    // individual of the file: no individual of an earlier import is ever changed.
    return indiPending_ && state_.CurrRIN == pendingRin_;
}

void GedcomImport::FindIndiColumns() {
    for (std::size_t i = 0; i < std::size(kIndiDefaults); ++i) {
        indiColumns_[i] = tree_.IndiTbl->FieldIndex(kIndiDefaults[i].field);
        if (indiColumns_[i] < 0) {
            const std::string name = kIndiDefaults[i].field;
            throw db::StoreError(db::kErrItemNotFound,
                                 "Item not found in this collection: field '" + name +
                                     "' of IndiTbl.");
        }
    }
}

void GedcomImport::SetIndi(IndiField field, std::string_view value) {
    const auto i = static_cast<std::size_t>(field);
    tree_.IndiTbl->SetField(indiColumns_[i], value);
    indiFieldsSet_ |= 1U << i;
}

void GedcomImport::FlushIndividual() {
    FlushNotes();
    Trap("Error in AddIndi ", [&] {
        if (!indiPending_) {
            return;
        }
        indiPending_ = false;
        db::RecordSet& indi = *tree_.IndiTbl;
        // A christening fills the baptism fields when the record has no baptism.
        if (chrSeen_ && !bapmSeen_) {
            if (chrDate_) {
                SetIndi(IndiField::BapmDate, *chrDate_);
            }
            if (chrPlac_) {
                SetIndi(IndiField::BapmPlac, *chrPlac_);
            }
        }
        for (std::size_t i = 0; i < std::size(kIndiDefaults); ++i) {
            if ((indiFieldsSet_ & (1U << i)) == 0) {
                indi.SetField(indiColumns_[i], kIndiDefaults[i].value);
            }
        }
        NotePersonMark();
        indi.Update();
    });
}

void GedcomImport::AddIndi(const GedcomLine& line) {
    FlushIndividual();
    Trap("Error in AddIndi ", [&] {
        const std::optional<std::int32_t> key = XrefKey(GetXref(line.xref));
        if (state_.RIN == std::numeric_limits<std::int32_t>::max()) {
            throw db::StoreError(db::kErrOverflow, "Overflow: no record number is left.");
        }
        ++state_.RIN;
        state_.CurrRIN = state_.RIN;
        if (key) {
            EnterIndi(*key, state_.RIN);
        }
        db::RecordSet& indi = *tree_.IndiTbl;
        indi.AddNew();
        indi.SetField("RIN", state_.RIN);
        indiFieldsSet_ = 0;
        indiPending_ = true;
        pendingRin_ = state_.RIN;
        notesLoaded_ = false;
        notesExist_ = false;
        notesStored_ = false;
        notesDirty_ = false;
        notes_.clear();
        noteTrailing_.clear();
        nameSeen_ = false;
        titlSeen_ = false;
        bapmSeen_ = false;
        chrSeen_ = false;
        chrDate_.reset();
        chrPlac_.reset();
        deathSeen_ = false;
        resn_.clear();
    });
}

void GedcomImport::NotePersonMark() {
    const db::RecordSet& indi = *tree_.IndiTbl;
    // A death the fields show needs no mark: only a death without them ("1 DEAT Y", a bare
    // BURI) does.
    bool died = deathSeen_;
    for (const char* field : {"DeatDate", "DeatPlac", "DeatAge", "BuriDate", "BuriPlac"}) {
        if (!died) {
            break;
        }
        died = TrimBlanks(indi.FieldRef(field).AsText()).empty();
    }
    if (died || !resn_.empty()) {
        personMarks_.push_back({pendingRin_, died, resn_});
    }
}

bool GedcomImport::UpdateResn(const GedcomLine& line) {
    // Only the restrictions that ask for privacy are kept; "locked" concerns editing alone.
    const std::string_view value = TrimBlanks(line.value);
    for (const char* kept : {"confidential", "privacy"}) {
        if (HasIndiRow() && text::EqualNoCase(value, kept)) {
            resn_ = kept;
            return true;
        }
    }
    return false;
}

void GedcomImport::SetIndiField(const char* message, IndiField field, std::string_view value) {
    Trap(message, [&] {
        if (HasIndiRow()) {
            SetIndi(field, value);
        }
    });
}

void GedcomImport::UpdateName(const GedcomLine& line) {
    Trap("Error in UpdateName \r\n", [&] {
        // The first name of a record is the person's name; later ones (married names,
        // spellings, aliases) change nothing here.
        if (!HasIndiRow()) {
            return;
        }
        if (nameSeen_) {
            report_.NotKept("other names");
            return;
        }
        nameSeen_ = true;
        const NameParts parts = SplitName(TrimBlanks(line.value));
        SetIndi(IndiField::GivenNames, parts.GivenNames);
        SetIndi(IndiField::Surname, parts.Surname);
        if (!titlSeen_) { // a TITL line is the title, wherever it stands
            SetIndi(IndiField::Titl, parts.Titl);
        }
    });
}

void GedcomImport::UpdateSex(const GedcomLine& line) {
    SetIndiField("Error in UpdateSex \r\n", IndiField::Sex,
                 text::CharSlice(TrimBlanks(line.value), 0, 1));
}

std::string_view GedcomImport::Whole(std::string_view value, const char* what) {
    // Kept whole up to what the field holds: a title or an occupation longer than that is a
    // damaged line, cut and reported rather than failing the import.
    const std::string_view kept = text::CharSlice(value, 0, db::kDefaultTextLength);
    if (kept.size() < value.size() && HasIndiRow()) {
        report_.Warn("values cut to the length their field holds",
                     std::string(what) + " of individual " + std::to_string(state_.CurrRIN));
    }
    return kept;
}

void GedcomImport::UpdateTitl(const GedcomLine& line) {
    titlSeen_ = titlSeen_ || HasIndiRow();
    SetIndiField("Error in UpdateTitl \r\n", IndiField::Titl,
                 Whole(TrimBlanks(line.value), "the title"));
}

void GedcomImport::UpdateRefn(const GedcomLine& line) {
    SetIndiField("Error In UpdateRefn \r\n", IndiField::Refn,
                 TrimBlanks(text::CharSlice(line.value, 0, 15)));
}

void GedcomImport::UpdateOccu(const GedcomLine& line) {
    SetIndiField("Error in UpdateOccu \r\n", IndiField::Occu,
                 Whole(TrimBlanks(line.value), "the occupation"));
}

} // namespace rw::gedcom
