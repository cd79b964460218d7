// Notes: every NOTE line inside a record starts a paragraph of the notes of the individual read
// last, and every CONT line adds to it; pieces are joined with spaces, paragraphs with two line
// breaks, up to the longest notes text. The text is kept in memory and written once, with the
// individual's row.
#include "db/TreeDatabase.h"
#include "gedcom/ImportTrap.h"
#include "gedcom/LineText.h"

namespace rw::gedcom {

namespace {
constexpr std::string_view kParagraphBreak = "\r\n\r\n";
} // namespace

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
            notesChars_ = text::CharCount(notes_);
            notesBookmark_ = notes.GetBookmark();
        }
        notesLoaded_ = true;
    }
    return true;
}

void GedcomImport::AddNote(std::string_view) {
    Trap("Error in AddNote\r\n", [&] {
        if (!LoadNotes()) {
            return;
        }
        if (!notesExist_) {
            notesExist_ = true;
            notesDirty_ = true;
            return;
        }
        if (notesChars_ + kParagraphBreak.size() > kMaxNotesChars) {
            return;
        }
        notes_ += kParagraphBreak;
        notesChars_ += kParagraphBreak.size();
        notesDirty_ = true;
    });
}

void GedcomImport::UpdateNote(std::string_view cLine) {
    Trap("Error in Add Note\r\n", [&] {
        const std::string_view piece = text::TrimBlanks(CharsFrom(cLine, 8));
        if (!LoadNotes() || !notesExist_) {
            return;
        }
        const std::size_t chars = text::CharCount(piece) + 1;
        if (notesChars_ + chars > kMaxNotesChars) {
            return;
        }
        notes_ += piece;
        notes_ += ' ';
        notesChars_ += chars;
        notesDirty_ = true;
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
            notes.AddNew();
            notes.SetField("RIN", pendingRin_);
        }
        notes.SetField("Notes", notes_);
        notes.Update();
    });
}

} // namespace rw::gedcom
