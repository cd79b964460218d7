// Family records and child links: a family row is made the first time its cross-reference is
// met, at a FAMS line of an individual or at the family's own level-0 line; the family record
// then fills it. The current family's row is written once, when its record ends.
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "gedcom/LineText.h"

#include <limits>

namespace rw::gedcom {

namespace {

void SetNewFamilyFields(db::RecordSet& fam, std::int32_t mrin, std::int32_t marriageNo) {
    fam.SetField("MRIN", mrin);
    fam.SetField("Husb", 0);
    fam.SetField("Wife", 0);
    fam.SetField("MarrNo", marriageNo);
    fam.SetField("MarrDate", "");
    fam.SetField("MarrPlac", "");
    fam.SetField("Div", "N");
}

} // namespace

void GedcomImport::RememberFamRow(std::int32_t mrin) {
    const db::Bookmark rowid = tree_.FamTbl->LastModified();
    if (rowid <= std::numeric_limits<std::int32_t>::max()) {
        famRowids_.Enter(mrin, static_cast<std::int32_t>(rowid));
    }
}

db::RecordSet* GedcomImport::FamRow(const char* message) {
    if (famPending_ != FamPending::None && pendingMrin_ == state_.CurrFam) {
        return tree_.FamTbl.get();
    }
    FlushFamily();
    db::RecordSet& fam = *tree_.FamTbl;
    // A family of this import is found by where its row was written; its MRIN is higher than
    // any the tree held before, so no other row can carry it.
    if (const std::optional<std::int32_t> rowid = famRowids_.Find(state_.CurrFam)) {
        fam.GotoBookmark(*rowid);
    } else {
        fam.Seek("=", {state_.CurrFam});
        if (fam.NoMatch()) {
            return nullptr;
        }
    }
    fam.Edit();
    famPending_ = FamPending::Edited;
    pendingMrin_ = state_.CurrFam;
    famMessage_ = message;
    return &fam;
}

void GedcomImport::FlushFamily() {
    if (famPending_ == FamPending::None) {
        return;
    }
    Trap(famMessage_, [&] {
        const bool added = famPending_ == FamPending::New;
        famPending_ = FamPending::None;
        tree_.FamTbl->Update();
        if (added) {
            RememberFamRow(pendingMrin_);
        }
    });
}

std::int32_t GedcomImport::AddFam(std::string_view cLine, FamLine from) {
    std::int32_t mrin = 0;
    Trap("Error in AddFam \r\n", [&] {
        const std::optional<std::int32_t> key = XrefKey(GetXref(cLine));
        if (key) {
            if (const std::optional<std::int32_t> known = LookupFam(*key)) {
                mrin = *known;
                return;
            }
        } else if (from == FamLine::Fams) {
            return; // a FAMS line without a cross-reference names no family
        }
        if (state_.MRIN == std::numeric_limits<std::int32_t>::max()) {
            throw db::StoreError(db::kErrOverflow, "Overflow: no record number is left.");
        }
        FlushFamily();
        ++state_.MRIN;
        mrin = state_.MRIN;
        db::RecordSet& fam = *tree_.FamTbl;
        fam.AddNew();
        SetNewFamilyFields(fam, mrin, state_.MarriageNo);
        if (from == FamLine::Record) {
            famPending_ = FamPending::New; // its own record fills it; written when it ends
            pendingMrin_ = mrin;
            famMessage_ = "Error in AddFam \r\n";
        } else {
            fam.Update();
            RememberFamRow(mrin);
        }
        if (key) {
            EnterFam(*key, mrin);
        }
    });
    return mrin;
}

void GedcomImport::UpdateHusb(std::string_view cLine) {
    Trap("Error in UpdateHusb ", [&] {
        if (!state_.lFam) {
            return;
        }
        const std::optional<std::int32_t> key = XrefKey(GetXref(cLine));
        const std::int32_t rin = key ? LookupIndi(*key).value_or(0) : 0;
        if (db::RecordSet* row = FamRow("Error in UpdateHusb ")) {
            row->SetField("Husb", rin);
        }
    });
}

void GedcomImport::UpdateWife(std::string_view cLine) {
    Trap("Error in UpdateWife\r\n", [&] {
        if (!state_.lFam) {
            return;
        }
        const std::optional<std::int32_t> key = XrefKey(GetXref(cLine));
        const std::int32_t rin = key ? LookupIndi(*key).value_or(0) : 0;
        if (db::RecordSet* row = FamRow("Error in UpdateWife\r\n")) {
            row->SetField("Wife", rin);
        }
    });
}

void GedcomImport::AddChil(std::string_view cLine) {
    Trap("Error in Add Child\n\r", [&] {
        // A link is stored only between a family and a child that are both known: a child whose
        // record has not been read, or a CHIL line before any family, links nobody.
        if (state_.CurrFam == 0) {
            return;
        }
        const std::optional<std::int32_t> key = XrefKey(GetXref(cLine));
        const std::optional<std::int32_t> rin = key ? LookupIndi(*key) : std::nullopt;
        if (!rin) {
            return;
        }
        db::RecordSet& child = *tree_.ChildTbl;
        child.AddNew();
        child.SetField("MRIN", state_.CurrFam);
        child.SetField("RIN", *rin);
        child.Update();
    });
}

void GedcomImport::UpdateDiv(std::string_view cLine) {
    Trap("Error in UpdateDiv \r\n", [&] {
        if (db::RecordSet* row = FamRow("Error in UpdateDiv \r\n")) {
            row->SetField("Div", Chars(cLine, 7, 1));
        }
    });
}

} // namespace rw::gedcom
