// Individual records: AddIndi opens the row of a new individual, the level-1 handlers fill its
// fields; the row is written once, when the next individual starts or reading ends.
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "gedcom/LineText.h"
#include "gedcom/NameParts.h"

#include <limits>

namespace rw::gedcom {

using text::TrimBlanks;

namespace {

constexpr const char* kEmptyTextFields[] = {"GivenNames", "Surname",  "Titl",     "Occu",
                                            "Refn",       "BirtDate", "BirtPlac", "AdopDate",
                                            "AdopPlac",   "BapmDate", "BapmPlac", "DeatDate",
                                            "DeatPlac",   "DeatAge",  "BuriDate", "BuriPlac"};

} // namespace

db::RecordSet* GedcomImport::IndiRow() {
    // CurrRIN is either the individual read last, whose row is open, or 0 before the first
    // individual of the file: no individual of an earlier import is ever changed.
    return indiPending_ && state_.CurrRIN == pendingRin_ ? tree_.IndiTbl.get() : nullptr;
}

void GedcomImport::FlushIndividual() {
    FlushNotes();
    Trap("Error in AddIndi ", [&] {
        if (indiPending_) {
            indiPending_ = false;
            tree_.IndiTbl->Update();
        }
    });
}

void GedcomImport::AddIndi(std::string_view cLine) {
    FlushIndividual();
    Trap("Error in AddIndi ", [&] {
        const std::optional<std::int32_t> key = XrefKey(GetXref(cLine));
        state_.CurrIndi = key.value_or(0);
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
        for (const char* field : kEmptyTextFields) {
            indi.SetField(field, "");
        }
        indi.SetField("Sex", "U");
        indiPending_ = true;
        pendingRin_ = state_.RIN;
        notesLoaded_ = false;
        notesExist_ = false;
        notesStored_ = false;
        notesDirty_ = false;
        notes_.clear();
        notesChars_ = 0;
    });
}

void GedcomImport::SetIndiField(const char* message, const char* field, std::string_view value) {
    Trap(message, [&] {
        if (db::RecordSet* row = IndiRow()) {
            row->SetField(field, value);
        }
    });
}

void GedcomImport::UpdateName(std::string_view cLine) {
    Trap("Error in UpdateName \r\n", [&] {
        db::RecordSet* row = IndiRow();
        if (row == nullptr) {
            return;
        }
        const NameParts parts = SplitName(TrimBlanks(CharsFrom(cLine, 8)));
        row->SetField("GivenNames", parts.GivenNames);
        row->SetField("Surname", parts.Surname);
        row->SetField("Titl", parts.Titl);
    });
}

void GedcomImport::UpdateSex(std::string_view cLine) {
    SetIndiField("Error in UpdateSex \r\n", "Sex", TrimBlanks(Chars(cLine, 7, 1)));
}

void GedcomImport::UpdateTitl(std::string_view cLine) {
    SetIndiField("Error in UpdateTitl \r\n", "Titl", TrimBlanks(Chars(cLine, 8, 15)));
}

void GedcomImport::UpdateRefn(std::string_view cLine) {
    SetIndiField("Error In UpdateRefn \r\n", "Refn", TrimBlanks(Chars(cLine, 8, 15)));
}

void GedcomImport::UpdateOccu(std::string_view cLine) {
    SetIndiField("Error in UpdateOccu \r\n", "Occu", TrimBlanks(CharsFrom(cLine, 7)));
}

} // namespace rw::gedcom
