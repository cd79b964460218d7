// Record numbers and the cross-reference tables: the start numbers after the highest stored
// ones, the mapping of the file's cross-reference numbers to RIN and MRIN while one file is
// read, and its emptying.
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"

#include <limits>

namespace rw::gedcom {

namespace {

std::uint64_t HashText(std::string_view text) {
    std::uint64_t h = 14695981039346656037ULL; // FNV-1a
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

std::int32_t GedcomImport::GetLastIndi() {
    db::RecordSet& indi = *tree_.IndiTbl;
    indi.SetIndex("RIN");
    indi.MoveLast();
    state_.EmptyFiles = !indi.HasCurrent();
    return state_.EmptyFiles ? 0 : static_cast<std::int32_t>(indi.Number("RIN"));
}

std::int32_t GedcomImport::GetLastFam() {
    db::RecordSet& fam = *tree_.FamTbl;
    fam.SetIndex("MRIN");
    fam.MoveLast();
    return fam.HasCurrent() ? static_cast<std::int32_t>(fam.Number("MRIN")) : 0;
}

// The number a cross-reference is looked up by: its own number, or for a cross-reference
// without one (@PARENTS@, or a number too large for 32 bits) a number given to its text, so
// that two such records never fall together. Nothing when the line holds no cross-reference.
//
// Given numbers count up from far below any number a file uses. Past a million different
// texts (a file made to exhaust the memory) a text's number is derived from its hash instead.
std::optional<std::int32_t> GedcomImport::XrefKey(const Xref& xref) {
    if (xref.number) {
        return xref.number;
    }
    if (xref.text.empty() || xref.text == "VOID") {
        return std::nullopt; // no cross-reference, or GEDCOM's null pointer @VOID@
    }
    constexpr std::int32_t kFirstName = std::numeric_limits<std::int32_t>::min() + (1 << 20);
    constexpr std::size_t kMaxNames = std::size_t{1} << 20;
    const std::uint64_t hash = HashText(xref.text);
    if (const auto it = names_.find(hash); it != names_.end()) {
        return it->second;
    }
    if (names_.size() < kMaxNames) {
        const auto key =
            static_cast<std::int32_t>(kFirstName + static_cast<std::int32_t>(names_.size()));
        names_.emplace(hash, key);
        return key;
    }
    constexpr std::uint64_t kHashedNames = (std::uint64_t{1} << 30) - (std::uint64_t{1} << 21);
    return static_cast<std::int32_t>(std::numeric_limits<std::int32_t>::min() + (1 << 21) +
                                     static_cast<std::int32_t>(hash % kHashedNames));
}

std::optional<std::int32_t> GedcomImport::LookupIndi(std::int32_t key) {
    if (const std::optional<std::int32_t> hit = indiCache_.Find(key)) {
        return hit;
    }
    if (indiCache_.Complete()) {
        return std::nullopt;
    }
    db::RecordSet& xref = *tree_.IndiXRef;
    xref.Seek("=", {key});
    if (xref.NoMatch()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(xref.Number("RIN"));
}

std::optional<std::int32_t> GedcomImport::LookupFam(std::int32_t key) {
    if (const std::optional<std::int32_t> hit = famCache_.Find(key)) {
        return hit;
    }
    if (famCache_.Complete()) {
        return std::nullopt;
    }
    db::RecordSet& xref = *tree_.FamXRef;
    xref.Seek("=", {key});
    if (xref.NoMatch()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(xref.Number("MRIN"));
}

// Entering a number keeps it in memory; only a number that finds no room there is written to
// the table, where the look-ups that the memory cannot answer find it.
void GedcomImport::EnterIndi(std::int32_t key, std::int32_t rin) {
    if (indiCache_.Enter(key, rin)) {
        return;
    }
    db::RecordSet& xref = *tree_.IndiXRef;
    xref.AddNew();
    xref.SetField("Indi", key);
    xref.SetField("RIN", rin);
    xref.Update();
}

void GedcomImport::EnterFam(std::int32_t key, std::int32_t mrin) {
    if (famCache_.Enter(key, mrin)) {
        return;
    }
    db::RecordSet& xref = *tree_.FamXRef;
    xref.AddNew();
    xref.SetField("Fam", key);
    xref.SetField("MRIN", mrin);
    xref.Update();
}

void GedcomImport::EmptyXrefTables() {
    indiCache_.Clear();
    famCache_.Clear();
    tree_.Db().Execute("DELETE FROM \"" + tree_.FamXRef->TableName() + "\"");
    tree_.Db().Execute("DELETE FROM \"" + tree_.IndiXRef->TableName() + "\"");
}

void GedcomImport::DiscardPending() {
    for (auto* rs : {tree_.IndiTbl.get(), tree_.FamTbl.get(), tree_.NotesTbl.get()}) {
        if (rs != nullptr) {
            rs->CancelUpdate();
        }
    }
    indiPending_ = false;
    famPending_ = FamPending::None;
    notesLoaded_ = false;
    notesExist_ = false;
    notesStored_ = false;
    notesDirty_ = false;
    notes_.clear();
    noteTrailing_.clear();
    pendingLinks_.clear();
    pendingFamc_.clear();
    personMarks_.clear();
    childLinks_.Clear();
    newFamilies_.clear();
    noteRecords_.clear();
    inNoteRecord_ = false;
    noteRecordText_.clear();
    pendingNotePointers_.clear();
}

} // namespace rw::gedcom
