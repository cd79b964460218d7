// Family records and child links: a family row is made the first time its cross-reference is
// met, at a FAMS line of an individual or at the family's own level-0 line; the family record
// then fills it. The current family's row is written once, when its record ends. A spouse or
// child whose record comes later, and a child's FAMC line, are linked once every record is read.
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "text/Utf8.h"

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

db::RecordSet* GedcomImport::FamRowOf(std::int32_t mrin, const char* message) {
    if (famPending_ != FamPending::None && pendingMrin_ == mrin) {
        return tree_.FamTbl.get();
    }
    FlushFamily();
    db::RecordSet& fam = *tree_.FamTbl;
    // A family of this import is found by where its row was written; its MRIN is higher than
    // any the tree held before, so no other row can carry it.
    if (const std::optional<std::int32_t> rowid = famRowids_.Find(mrin)) {
        fam.GotoBookmark(*rowid);
    } else {
        fam.Seek("=", {mrin});
        if (fam.NoMatch()) {
            return nullptr;
        }
    }
    fam.Edit();
    famPending_ = FamPending::Edited;
    pendingMrin_ = mrin;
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

std::int32_t GedcomImport::AddFam(const GedcomLine& line, FamLine from) {
    std::int32_t mrin = 0;
    Trap("Error in AddFam \r\n", [&] {
        const std::optional<std::int32_t> key =
            XrefKey(GetXref(from == FamLine::Record ? line.xref : line.value));
        if (key) {
            if (const std::optional<std::int32_t> known = LookupFam(*key)) {
                mrin = *known;
                // A family read before its spouses takes the order of the first FAMS line
                // that names it.
                const auto index = static_cast<std::size_t>(mrin - startMRIN_ - 1);
                if (from == FamLine::Fams && mrin > startMRIN_ && index < marrNoFromFams_.size() &&
                    !marrNoFromFams_[index]) {
                    marrNoFromFams_[index] = true;
                    if (db::RecordSet* row = FamRowOf(mrin, "Error in AddFam \r\n")) {
                        row->SetField("MarrNo", state_.MarriageNo);
                    }
                }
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
        marrNoFromFams_.push_back(from == FamLine::Fams);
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

void GedcomImport::UpdateSpouse(const GedcomLine& line, bool husband) {
    const char* message = husband ? "Error in UpdateHusb " : "Error in UpdateWife\r\n";
    Trap(message, [&] {
        if (!state_.lFam) {
            return;
        }
        const std::optional<std::int32_t> key = XrefKey(GetXref(line.value));
        const std::optional<std::int32_t> rin = key ? LookupIndi(*key) : std::nullopt;
        if (key && !rin) {
            // The spouse's record comes later in the file.
            pendingLinks_.push_back(
                {state_.CurrFam, *key, husband ? LinkRole::Husb : LinkRole::Wife});
        }
        if (db::RecordSet* row = FamRow(message)) {
            row->SetField(husband ? "Husb" : "Wife", rin.value_or(0));
        }
    });
}

bool GedcomImport::AddChildLink(std::int32_t mrin, std::int32_t rin) {
    if (!childLinks_.Insert(mrin, rin)) {
        return false; // given twice: by a repeated CHIL line, or by CHIL and FAMC
    }
    ++report_.childLinks;
    db::RecordSet& child = *tree_.ChildTbl;
    child.AddNew();
    child.SetField("MRIN", mrin);
    child.SetField("RIN", rin);
    child.Update();
    return true;
}

void GedcomImport::AddChilLink(std::int32_t mrin, std::int32_t rin) {
    if (!AddChildLink(mrin, rin)) {
        report_.Warn("child links given twice, stored once",
                     "individual " + std::to_string(rin) + " in family " + std::to_string(mrin));
    }
}

void GedcomImport::AddChil(const GedcomLine& line) {
    Trap("Error in Add Child\n\r", [&] {
        // A CHIL line before any family links nobody.
        if (state_.CurrFam == 0) {
            return;
        }
        const std::optional<std::int32_t> key = XrefKey(GetXref(line.value));
        if (!key) {
            return;
        }
        if (const std::optional<std::int32_t> rin = LookupIndi(*key)) {
            AddChilLink(state_.CurrFam, *rin);
        } else {
            pendingLinks_.push_back({state_.CurrFam, *key, LinkRole::Child}); // read later
        }
    });
}

void GedcomImport::AddFamc(const GedcomLine& line) {
    Trap("Error in Add Child\n\r", [&] {
        // The child's own side of the link: made at the end, unless the family's CHIL line
        // made it already.
        if (!state_.lIndi || !HasIndiRow()) {
            return;
        }
        if (const std::optional<std::int32_t> key = XrefKey(GetXref(line.value))) {
            pendingFamc_.push_back({*key, state_.CurrRIN});
        }
    });
}

void GedcomImport::ResolvePendingLinks() {
    Trap("Error in Add Child\n\r", [&] {
        for (const PendingLink& link : pendingLinks_) {
            const std::optional<std::int32_t> rin = LookupIndi(link.indiKey);
            if (!rin) {
                report_.Warn("links to people the file lacks",
                             std::string(link.role == LinkRole::Husb   ? "the husband"
                                         : link.role == LinkRole::Wife ? "the wife"
                                                                       : "a child") +
                                 " of family " + std::to_string(link.mrin));
                continue;
            }
            if (link.role == LinkRole::Child) {
                AddChilLink(link.mrin, *rin);
            } else if (db::RecordSet* row = FamRowOf(link.mrin, "Error in AddFam \r\n")) {
                row->SetField(link.role == LinkRole::Husb ? "Husb" : "Wife", *rin);
            }
        }
        FlushFamily();
        for (const PendingFamc& famc : pendingFamc_) {
            if (const std::optional<std::int32_t> mrin = LookupFam(famc.famKey)) {
                AddChildLink(*mrin, famc.rin);
            } else {
                report_.Warn("links to families the file lacks",
                             "the parents' family of individual " + std::to_string(famc.rin));
            }
        }
    });
}

void GedcomImport::UpdateDiv(const GedcomLine& line) {
    Trap("Error in UpdateDiv \r\n", [&] {
        if (db::RecordSet* row = FamRow("Error in UpdateDiv \r\n")) {
            row->SetField("Div", text::CharSlice(line.value, 0, 1));
        }
    });
}

} // namespace rw::gedcom
