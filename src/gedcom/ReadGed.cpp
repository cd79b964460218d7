// The reading loop and the line dispatcher: each line taken apart once, the record state from
// level-0 lines, level-1 and level-2 lines by their tag, the cancel question between two lines.
#include "db/Database.h"
#include "db/Sqlite.h"
#include "db/TreeDatabase.h"
#include "gedcom/GedcomFile.h"
#include "gedcom/ImportGedcom.h"
#include "gedcom/ImportTrap.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <algorithm>

namespace rw::gedcom {

GedcomImport::GedcomImport(db::TreeDatabase& tree, Interaction ui, ImportSettings settings)
    : tree_(tree), ui_(ui), settings_(std::move(settings)) {}

// The handler's message and the exception text are joined directly; the handlers' messages end in
// "\r\n" or a space for that reason.
void GedcomImport::ShowHandlerError(const char* message, const std::exception& e) {
    ui_.prompter.Message(MessageIcon::None, ProgramName, std::string(message) + e.what());
}

void GedcomImport::ShowReadGedError(std::string_view description) {
    ui_.prompter.Message(MessageIcon::Critical, "Load GEDCOM",
                         "Error in ReadGED" + std::string(LineBreak) + std::string(description));
}

ImportOutcome GedcomImport::ReadGed(const std::string& GedFile) {
    // Every run starts from fresh state, so one GedcomImport can import several files in turn.
    state_ = ImportState{};
    report_ = ImportReport{};
    begun_ = false;
    ui_.progress.SetText("Importing " + ShortenPath(GedFile));
    std::optional<GedcomFile> file;
    // A file that cannot be opened fails before any transaction begins, so there is nothing to
    // roll back.
    try {
        file.emplace(GedFile, settings_.encodingName);
    } catch (const std::exception& e) {
        ShowReadGedError(e.what());
        return ImportOutcome::Failed;
    }
    const std::int64_t length = file->Length();
    report_.encoding = file->EncodingName();
    report_.encodingReason = file->EncodingReason();
    try {
        ui_.progress.SetRange(0, length);
        ui_.progress.SetValue(0);
        ui_.pump.SetCancelled(false);
        // BeginImport opens the transaction. From here on, every exit path must pass through
        // RollbackImport or the commit, as the catch blocks below do.
        BeginImport();
        bool cancelled = false;
        nextService_ = {};
        // With the counter one short of kLinesPerClockCheck, the first ServiceUi call reads the
        // clock. The default nextService_ is already past, so progress shows at once.
        linesSinceClock_ = kLinesPerClockCheck - 1; // the first line services the interface
        while (file->HasMore()) {
            ServiceUi(file->BytesRead(), length);
            if (ui_.pump.Cancelled()) {
                // Without confirmCancel, a cancel is taken at once. If the user answers no, the
                // flag is cleared and reading goes on with this line.
                if (!settings_.confirmCancel ||
                    ui_.prompter.AskYesNo("Import GEDCOM", "Import Cancelled - Confirm?")) {
                    cancelled = true;
                    break;
                }
                ui_.pump.SetCancelled(false);
            }
            ProcessLine(file->NextLine());
            // Nothing after 0 TRLR is read, even when the file holds more.
            if (state_.lTrlr) {
                break;
            }
        }
        if (cancelled) {
            RollbackImport();
            return ImportOutcome::Cancelled;
        }
        // Either a header or a single INDI or FAM record is enough to accept the file.
        if (!state_.sawHead && !state_.sawRecord) {
            // No header and no record: a picture, a text or a binary file chosen by mistake.
            ui_.prompter.Message(MessageIcon::Exclamation, "Import GEDCOM",
                                 GedFile + " is not a GEDCOM file");
            RollbackImport();
            return ImportOutcome::Failed;
        }
        // Any level-0 line ends a record, but the file's last record ends here. Its family and
        // individual rows are written, along with that individual's notes row. The open note
        // record is stored, so ResolveNotePointers can find its text and the notes rows by RIN.
        FlushFamily();
        FlushIndividual();
        EndNoteRecord();
        ResolvePendingLinks();
        FlushNewFamilies();
        ResolveNotePointers();
        // NotePersonMark collects a mark at each FlushIndividual, so the marks are written after
        // the last one.
        WritePersonMarks();
        EmptyXrefTables();
        // The statistics row goes into the same transaction: the import changes everything or
        // nothing.
        UpdateStatistics(tree_);
        // RIN and MRIN continued from the tree's last numbers, so the difference is the count
        // added. With a tree whose last RIN is 500 and 120 individuals imported, RIN ends at 620,
        // and 120 is reported.
        report_.individuals = state_.RIN - startRIN_;
        report_.families = state_.MRIN - startMRIN_;
        if (!state_.lTrlr) {
            report_.Warn("file ends without its trailer line (0 TRLR): it may be incomplete", "");
        }
        // The callback sees the finished report while the transaction is still open.
        if (settings_.beforeCommit) {
            settings_.beforeCommit(report_);
        }
        ui_.progress.SetValue(std::min(file->BytesRead(), length));
        // When no confirmation is asked, one last event pump lets a pending cancel undo the whole
        // import before the commit.
        if (!settings_.confirmCancel) {
            // An interrupt during the last steps still finds the import open: it rolls back.
            ui_.pump.ProcessEvents();
            if (ui_.pump.Cancelled()) {
                RollbackImport();
                return ImportOutcome::Cancelled;
            }
        }
        tree_.Db().CommitTrans();
        // With begun_ cleared, a later RollbackImport touches the committed data no more.
        begun_ = false;
        return ImportOutcome::Completed;
    } catch (const ImportAborted&) {
        RollbackImport();
        return ImportOutcome::Failed;
    } catch (const std::exception& e) {
        ShowReadGedError(e.what());
        RollbackImport();
        return ImportOutcome::Failed;
    }
}

void GedcomImport::BeginImport() {
    // Leftovers of an earlier run are dropped before the new transaction starts.
    DiscardPending();
    tree_.Db().BeginTrans();
    begun_ = true;
    // Rows an earlier import may have left behind must never be found by this one.
    EmptyXrefTables();
    // New record numbers continue from the tree's highest. startRIN_ and startMRIN_ keep the
    // starting points for the report's counts.
    state_.RIN = GetLastIndi();
    state_.MRIN = GetLastFam();
    startRIN_ = state_.RIN;
    startMRIN_ = state_.MRIN;
    famRowBase_ = tree_.FamTbl->HighestBookmark();
    // A missing field throws StoreError inside ReadGed's try, so the import rolls back with the
    // message shown.
    FindIndiColumns();
    tree_.IndiXRef->SelectIndex("IndiXref");
    tree_.FamXRef->SelectIndex("FamXref");
    tree_.FamTbl->SelectIndex("MRIN");
    db::RecordSet& notes = *tree_.NotesTbl;
    notes.SetIndex("Notes");
    // The last row in the Notes index gives notesMaxRin_, which is 0 for an empty table. LoadNotes
    // uses it to skip the Seek for each new individual numbered above it.
    notes.MoveLast();
    notesMaxRin_ = notes.HasCurrent() ? static_cast<std::int32_t>(notes.Number("RIN")) : 0;
    names_.clear();
}

void GedcomImport::WritePersonMarks() {
    Trap("Error in Keep Person Marks \r\n", [&] {
        // One prepared statement serves every mark: it is restarted and bound anew for each row.
        // An empty resn is stored as NULL.
        db::Statement insert(tree_.Db().Handle(),
                             "INSERT INTO PersonMarks (RIN, Died, Resn) VALUES (?1, ?2, ?3)");
        for (const PersonMark& m : personMarks_) {
            insert.Restart();
            insert.Bind(1, db::Value(static_cast<std::int64_t>(m.rin)));
            insert.Bind(2, db::Value(m.died));
            insert.Bind(3, m.resn.empty() ? db::Value() : db::Value(m.resn));
            insert.Step();
        }
        tree_.Db().NoteChange();
        // The marks are cleared so a second call writes none twice.
        personMarks_.clear();
    });
}

void GedcomImport::RollbackImport() {
    // Pending state and caches are cleared on every path, whether or not a transaction is open.
    // begun_ is cleared before the rollback, so a rollback that throws is not tried again.
    DiscardPending();
    indiCache_.Clear();
    famCache_.Clear();
    if (!begun_) {
        return;
    }
    begun_ = false;
    try {
        tree_.Db().Rollback();
    } catch (const std::exception&) {
        // A failed commit may have ended the transaction already; nothing is left to undo.
    }
}

void GedcomImport::ServiceUi(std::int64_t bytesRead, std::int64_t length) {
    // A pumpInterval of zero or less services the interface on every line.
    if (settings_.pumpInterval.count() > 0) {
        // Reading the clock costs about as much as dispatching a line: it is read every few
        // lines, which still services the interface about every pumpInterval.
        if (++linesSinceClock_ < kLinesPerClockCheck) {
            return;
        }
        linesSinceClock_ = 0;
        const auto now = std::chrono::steady_clock::now();
        // The clock is read only every kLinesPerClockCheck lines, and progress and events are
        // handled only once the interval has passed.
        if (now < nextService_) {
            return;
        }
        nextService_ = now + settings_.pumpInterval;
    }
    ui_.progress.SetValue(std::min(bytesRead, length));
    ui_.pump.ProcessEvents();
}

void GedcomImport::ProcessLine(std::string_view text) {
    const GedcomLine line = ParseLine(text);
    if (!line.valid) {
        return; // a blank line, or one without a level or a tag
    }
    if (!state_.firstLineRead) {
        state_.firstLineRead = true;
        // Only the first valid line decides sawHead: a file that starts with anything other than
        // "0 HEAD" has no header.
        state_.sawHead = line.level == 0 && line.tag == "HEAD";
    }
    if (line.level == 0) {
        StartRecord(line);
        return;
    }
    // While a note record is open, only its level-1 CONT and CONC lines count. All other lines,
    // level-2 ones included, are dropped until the next level-0 line closes the record.
    if (inNoteRecord_) {
        if (line.level == 1 && (line.tag == "CONT" || line.tag == "CONC")) {
            AppendNotePiece(noteRecordText_, noteRecordTrailing_, line);
        }
        return;
    }
    // DoNotProcess, set by StartRecord, skips every line of a level-0 record other than INDI or
    // FAM.
    if (state_.DoNotProcess) {
        return;
    }
    if (line.level == 1) {
        // A level-1 tag the dispatcher neither handles nor knows as an event is counted under its
        // tag as not kept.
        if (!DispatchLevel1(line)) {
            report_.NotKeptLine(line.tag);
        }
    } else if (line.level == 2) {
        DispatchLevel2(line);
    }
    // Sources and media, at any depth of a person's or family's record.
    if (line.tag == "SOUR") {
        report_.NotKept("source citations");
    } else if (line.tag == "OBJE") {
        report_.NotKept("media links");
    }
}

void GedcomImport::StartRecord(const GedcomLine& line) {
    // Closing the note record and flushing the family come first, because any level-0 line ends
    // the record before it.
    EndNoteRecord();
    state_.lIndi = line.tag == "INDI";
    state_.lFam = line.tag == "FAM";
    state_.lTrlr = line.tag == "TRLR";
    state_.sawRecord = state_.sawRecord || state_.lIndi || state_.lFam;
    state_.context = ImportState::Level1::Other;
    FlushFamily(); // the current family's record ends here
    if (state_.lIndi) {
        state_.MarriageNo = 0;
        AddIndi(line);
        state_.DoNotProcess = false;
    } else if (state_.lFam) {
        // A family already created by an earlier FAMS or CHIL line is found by its xref, so no
        // second row is made.
        const std::optional<std::int32_t> key = XrefKey(GetXref(line.xref));
        std::optional<std::int32_t> mrin;
        try {
            if (key) {
                mrin = LookupFam(*key);
            }
        } catch (const std::exception& e) {
            // This lookup runs outside any Trap, so it shows its own message, with the raw line,
            // and aborts the import the same way.
            ui_.prompter.Message(MessageIcon::None, ProgramName,
                                 "Error in Process Line" + std::string(LineBreak) + e.what() +
                                     std::string(LineBreak) + std::string(line.raw));
            throw ImportAborted{};
        }
        state_.CurrFam = mrin ? *mrin : AddFam(line, FamLine::Record);
        state_.DoNotProcess = false;
    } else {
        // The lines of any other record are skipped. A NOTE record with an xref is collected for
        // the pointers to it, and source, repository and media records are counted as not kept.
        state_.DoNotProcess = true;
        if (line.tag == "NOTE" && !line.xref.empty()) {
            StartNoteRecord(line);
        } else if (line.tag == "SOUR") {
            report_.NotKept("source records");
        } else if (line.tag == "REPO") {
            report_.NotKept("repositories");
        } else if (line.tag == "OBJE") {
            report_.NotKept("media records");
        }
    }
}

bool GedcomImport::DispatchLevel1(const GedcomLine& line) {
    using Level1 = ImportState::Level1;
    const std::string_view tag = line.tag;
    // Every level-1 line says what the level-2 lines below it belong to.
    state_.context = tag == "BIRT"   ? Level1::Birt
                     : tag == "BAPM" ? Level1::Bapm
                     : tag == "CHR"  ? Level1::Chr
                     : tag == "DEAT" ? Level1::Deat
                     : tag == "BURI" ? Level1::Buri
                     : tag == "MARR" ? Level1::Marr
                     : tag == "NOTE" ? Level1::Note
                                     : Level1::Other;
    // The lIndi check keeps a DEAT or BURI inside a family record from marking the individual read
    // before it.
    if ((tag == "DEAT" || tag == "BURI") && state_.lIndi) {
        deathSeen_ = true;
    }
    if (tag == "NAME") {
        UpdateName(line);
    } else if (tag == "TITL") {
        UpdateTitl(line);
    } else if (tag == "REFN") {
        UpdateRefn(line);
    } else if (tag == "SEX") {
        UpdateSex(line);
    } else if (tag == "OCCU") {
        UpdateOccu(line);
    } else if (tag == "NOTE") {
        // AddNote opens a paragraph, or defers a pointer to a note record not yet read. UpdateNote
        // then adds the line's text, or the text of the record it points to.
        AddNote(line);
        UpdateNote(line);
    } else if (tag == "HUSB") {
        UpdateSpouse(line, true);
    } else if (tag == "WIFE") {
        UpdateSpouse(line, false);
    } else if (tag == "CHIL") {
        AddChil(line);
    } else if (tag == "FAMC") {
        AddFamc(line);
    } else if (tag == "DIV") {
        UpdateDiv(line);
    } else if (tag == "FAMS") {
        // MarriageNo is raised before AddFam, so the first FAMS of a record sees 1.
        ++state_.MarriageNo;
        AddFam(line, FamLine::Fams);
    } else if (tag == "BAPM" && state_.lIndi) {
        bapmSeen_ = true;
    } else if (tag == "CHR" && state_.lIndi) {
        chrSeen_ = true;
    } else if (tag == "RESN" && state_.lIndi) {
        // The result of UpdateResn tells whether the restriction was kept, so "locked" is counted
        // as a RESN line not kept.
        return UpdateResn(line);
    } else {
        // The events kept have their context; record keeping and sources and media (counted
        // on their own) are no facts the tree misses.
        return state_.context != Level1::Other || tag == "CHAN" || tag == "RIN" || tag == "_UID" ||
               tag == "UID" || tag == "SOUR" || tag == "OBJE";
    }
    return true;
}

void GedcomImport::DispatchLevel2(const GedcomLine& line) {
    const std::string_view tag = line.tag;
    if (tag == "PLAC") {
        UpdatePlac(line);
    } else if (tag == "DATE") {
        UpdateDate(line);
    } else if (tag == "AGE") {
        UpdateAge(line);
    } else if ((tag == "CONT" || tag == "CONC") && state_.context == ImportState::Level1::Note) {
        UpdateNote(line);
    }
}

} // namespace rw::gedcom
