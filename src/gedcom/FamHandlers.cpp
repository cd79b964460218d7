// Family records and child links: a family row is made the first time its cross-reference is
// met, at a FAMS line of an individual or at the family's own level-0 line; the family record
// then fills it. Each row is written once: the current family's when its record ends, a family
// that only FAMS lines named so far when its record comes or the file ends. A spouse or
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

GedcomImport::NewFamily* GedcomImport::NewFamilyOf(std::int32_t mrin) {
    if (mrin <= startMRIN_) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(std::int64_t{mrin} - startMRIN_ - 1);
    return index < newFamilies_.size() ? &newFamilies_[index] : nullptr;
}

std::int64_t GedcomImport::NewFamilyRowid(std::int32_t mrin) const {
    return famRowBase_ + (std::int64_t{mrin} - startMRIN_);
}

void GedcomImport::OpenNewFamilyRow(std::int32_t mrin, NewFamily& family) {
    family.written = true;
    db::RecordSet& fam = *tree_.FamTbl;
    fam.AddNewAt(NewFamilyRowid(mrin));
    SetNewFamilyFields(fam, mrin, family.marrNo);
    famPending_ = FamPending::New;
    pendingMrin_ = mrin;
}

db::RecordSet* GedcomImport::FamRowOf(std::int32_t mrin, const char* message) {
    if (famPending_ != FamPending::None && pendingMrin_ == mrin) {
        return tree_.FamTbl.get();
    }
    FlushFamily();
    db::RecordSet& fam = *tree_.FamTbl;
    famMessage_ = message;
    if (NewFamily* family = NewFamilyOf(mrin)) {
        if (!family->written) {
            OpenNewFamilyRow(mrin, *family);
            return &fam;
        }
        fam.GotoBookmark(NewFamilyRowid(mrin));
    } else {
        fam.Seek("=", {mrin});
        if (fam.NoMatch()) {
            return nullptr;
        }
    }
    fam.Edit();
    famPending_ = FamPending::Edited;
    pendingMrin_ = mrin;
    return &fam;
}

void GedcomImport::FlushFamily() {
    if (famPending_ == FamPending::None) {
        return;
    }
    Trap(famMessage_, [&] {
        famPending_ = FamPending::None;
        tree_.FamTbl->Update();
    });
}

void GedcomImport::FlushNewFamilies() {
    FlushFamily();
    Trap("Error in AddFam \r\n", [&] {
        for (std::size_t i = 0; i < newFamilies_.size(); ++i) {
            if (!newFamilies_[i].written) {
                OpenNewFamilyRow(
                    static_cast<std::int32_t>(startMRIN_ + 1 + static_cast<std::int64_t>(i)),
                    newFamilies_[i]);
                famPending_ = FamPending::None;
                tree_.FamTbl->Update();
            }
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
                NewFamily* family = NewFamilyOf(mrin);
                if (from == FamLine::Fams && family != nullptr && !family->marrNoFromFams) {
                    family->marrNoFromFams = true;
                    if (!family->written) {
                        family->marrNo = state_.MarriageNo;
                    } else if (db::RecordSet* row = FamRowOf(mrin, "Error in AddFam \r\n")) {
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
        // A family first named by a FAMS line is written when its record ends, or when the
        // file ends without its record: one row, written once.
        newFamilies_.push_back({state_.MarriageNo, from == FamLine::Fams, false});
        if (from == FamLine::Record) {
            OpenNewFamilyRow(mrin, newFamilies_.back()); // its own record fills it
            famMessage_ = "Error in AddFam \r\n";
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
