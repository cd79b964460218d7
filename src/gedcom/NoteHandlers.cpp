// Notes: every NOTE line inside a record starts a paragraph of the notes of the individual read
// last, and its CONT and CONC lines add to it; pieces are joined with spaces (a CONC piece with
// none), paragraphs with two line breaks. A NOTE line that points at a note record takes that
// record's text. The text is kept in memory and written once, with the individual's row.
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "text/Utf8.h"

namespace rw::gedcom {

// Finds the owner's notes row the first time it is needed. False when no individual of this
// import has been read yet: its notes would otherwise go to an individual of an earlier import.
bool GedcomImport::LoadNotes() {
    if (!indiPending_) {
        return false;
    }
    if (!notesLoaded_ && pendingRin_ > notesMaxRin_) {
        // No notes row of the tree has a number this high: the owner has none yet.
        notesLoaded_ = true;
        notesExist_ = false;
        notesStored_ = false;
    }
    if (!notesLoaded_) {
        db::RecordSet& notes = *tree_.NotesTbl;
        notes.Seek("=", {pendingRin_});
        notesExist_ = !notes.NoMatch();
        notesStored_ = notesExist_;
        if (notesExist_) {
            notes_ = notes.Text("Notes");
            notesBookmark_ = notes.GetBookmark();
        }
        notesLoaded_ = true;
    }
    return true;
}

void GedcomImport::AddNote(const GedcomLine& line) {
    Trap("Error in AddNote\r\n", [&] {
        if (!LoadNotes()) {
            return;
        }
        if (IsPointer(line.value)) {
            // A note record's text, added where the pointer stands when the record was read
            // already, otherwise once every record is read.
            const auto record = noteRecords_.find(std::string(line.value));
            if (record == noteRecords_.end()) {
                pendingNotePointers_.emplace_back(pendingRin_, std::string(line.value));
                return;
            }
        }
        if (notesExist_) {
            notes_ += kParagraphBreak;
        }
        notesExist_ = true;
        notesDirty_ = true;
    });
}

void GedcomImport::UpdateNote(const GedcomLine& line) {
    Trap("Error in Add Note\r\n", [&] {
        if (!LoadNotes() || !notesExist_) {
            return;
        }
        if (line.tag == "NOTE" && IsPointer(line.value)) {
            const auto record = noteRecords_.find(std::string(line.value));
            if (record != noteRecords_.end()) {
                notes_ += record->second;
                notesDirty_ = true;
            }
            return;
        }
        AppendNotePiece(notes_, noteTrailing_, line);
        notesDirty_ = true;
    });
}

void GedcomImport::StartNoteRecord(const GedcomLine& line) {
    inNoteRecord_ = true;
    noteRecordXref_ = std::string(line.xref);
    noteRecordText_.clear();
    noteRecordTrailing_.clear();
    AppendNotePiece(noteRecordText_, noteRecordTrailing_, line);
}

void GedcomImport::EndNoteRecord() {
    if (inNoteRecord_) {
        inNoteRecord_ = false;
        noteRecords_.insert_or_assign(std::move(noteRecordXref_), std::move(noteRecordText_));
    }
}

void GedcomImport::ResolveNotePointers() {
    FlushNotes();
    Trap("Error in AddNote\r\n", [&] {
        db::RecordSet& notes = *tree_.NotesTbl;
        for (const auto& [rin, xref] : pendingNotePointers_) {
            const auto record = noteRecords_.find(xref);
            if (record == noteRecords_.end()) {
                // A pointer to a note record the file lacks adds nothing.
                report_.Warn("note pointers without a note record",
                             xref + " of individual " + std::to_string(rin));
                continue;
            }
            notes.Seek("=", {rin});
            if (notes.NoMatch()) {
                ++report_.notes;
                notes.AddNew();
                notes.SetField("RIN", rin);
                notes.SetField("Notes", record->second);
            } else {
                notes.Edit();
                notes.SetField("Notes",
                               notes.Text("Notes") + std::string(kParagraphBreak) + record->second);
            }
            notes.Update();
        }
    });
}

void GedcomImport::FlushNotes() {
    if (!notesDirty_) {
        return;
    }
    Trap(notesStored_ ? "Error in Add Note\r\n" : "Error in AddNote\r\n", [&] {
        notesDirty_ = false;
        db::RecordSet& notes = *tree_.NotesTbl;
        if (notesStored_) {
            notes.GotoBookmark(notesBookmark_);
            notes.Edit();
        } else {
            ++report_.notes;
            notes.AddNew();
            notes.SetField("RIN", pendingRin_);
        }
        notes.SetField("Notes", notes_);
        notes.Update();
    });
}

} // namespace rw::gedcom
