// The reading loop and the line dispatcher: the record state from level-0 lines, level-1 and
// level-2 lines by their tag at fixed columns, the cancel question between two lines.
#include "db/TreeDatabase.h"
#include "gedcom/GedcomFile.h"
#include "gedcom/ImportTrap.h"
#include "gedcom/LineText.h"
#include "text/TextProcs.h"

#include <algorithm>

namespace rw::gedcom {

GedcomImport::GedcomImport(db::TreeDatabase& tree, Interaction ui, ImportSettings settings)
    : tree_(tree), ui_(ui), settings_(settings) {}

void GedcomImport::ShowHandlerError(const char* message, const std::exception& e) {
    ui_.prompter.Message(MessageIcon::None, ProgramName, std::string(message) + e.what());
}

void GedcomImport::ShowReadGedError(std::string_view description) {
    ui_.prompter.Message(MessageIcon::Critical, "Load GEDCOM",
                         "Error in ReadGED" + std::string(LineBreak) + std::string(description));
}

ImportOutcome GedcomImport::ReadGed(const std::string& GedFile) {
    state_ = ImportState{};
    begun_ = false;
    ui_.progress.SetText("Importing " + ShortenPath(GedFile));
    std::optional<GedcomFile> file;
    try {
        file.emplace(GedFile);
    } catch (const std::exception& e) {
        ShowReadGedError(e.what());
        return ImportOutcome::Failed;
    }
    const std::int64_t length = file->Length();
    try {
        ui_.progress.SetRange(0, length);
        ui_.progress.SetValue(0);
        ui_.pump.SetCancelled(false);
        BeginImport();
        bool cancelled = false;
        nextService_ = {};
        linesSinceClock_ = kLinesPerClockCheck - 1; // the first line services the interface
        while (file->HasMore()) {
            ServiceUi(file->BytesRead(), length);
            if (ui_.pump.Cancelled()) {
                if (ui_.prompter.AskYesNo("Import GEDCOM", "Import Cancelled - Confirm?")) {
                    cancelled = true;
                    break;
                }
                ui_.pump.SetCancelled(false);
            }
            ProcessLine(text::TrimBlanks(file->NextLine()));
            if (state_.lTrlr) {
                break;
            }
        }
        if (cancelled) {
            RollbackImport();
            return ImportOutcome::Cancelled;
        }
        FlushFamily();
        FlushIndividual();
        EmptyXrefTables();
        ui_.progress.SetValue(std::min(file->BytesRead(), length));
        tree_.Db().CommitTrans();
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
    DiscardPending();
    tree_.Db().BeginTrans();
    begun_ = true;
    // Rows an earlier import may have left behind must never be found by this one.
    EmptyXrefTables();
    state_.RIN = GetLastIndi();
    state_.MRIN = GetLastFam();
    startRIN_ = state_.RIN;
    startMRIN_ = state_.MRIN;
    tree_.IndiXRef->SelectIndex("IndiXref");
    tree_.FamXRef->SelectIndex("FamXref");
    tree_.FamTbl->SelectIndex("MRIN");
    db::RecordSet& notes = *tree_.NotesTbl;
    notes.SetIndex("Notes");
    notes.MoveLast();
    notesMaxRin_ = notes.HasCurrent() ? static_cast<std::int32_t>(notes.Number("RIN")) : 0;
    names_.clear();
}

void GedcomImport::RollbackImport() {
    DiscardPending();
    indiCache_.Clear();
    famCache_.Clear();
    famRowids_.Clear();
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
    if (settings_.pumpInterval.count() > 0) {
        // Reading the clock costs about as much as dispatching a line: it is read every few
        // lines, which still services the interface about every pumpInterval.
        if (++linesSinceClock_ < kLinesPerClockCheck) {
            return;
        }
        linesSinceClock_ = 0;
        const auto now = std::chrono::steady_clock::now();
        if (now < nextService_) {
            return;
        }
        nextService_ = now + settings_.pumpInterval;
    }
    ui_.progress.SetValue(std::min(bytesRead, length));
    ui_.pump.ProcessEvents();
}

void GedcomImport::ProcessLine(std::string_view cLine) {
    if (cLine.empty()) {
        return;
    }
    switch (cLine[0]) {
    case '0':
        StartRecord(cLine);
        return;
    case '1':
        if (!state_.DoNotProcess) {
            DispatchLevel1(cLine);
        }
        return;
    case '2':
        if (!state_.DoNotProcess) {
            DispatchLevel2(cLine);
        }
        return;
    default:
        return; // level 3 and deeper, and lines that do not start with a level
    }
}

void GedcomImport::StartRecord(std::string_view cLine) {
    const std::string_view head = RecordHead(cLine);
    state_.lIndi = head.find("INDI") != std::string_view::npos;
    state_.lFam = head.find("FAM") != std::string_view::npos;
    state_.lTrlr = head.find("TRLR") != std::string_view::npos;
    FlushFamily(); // the current family's record ends here
    if (state_.lIndi) {
        state_.MarriageNo = 0;
        AddIndi(cLine);
        state_.DoNotProcess = false;
    } else if (state_.lFam) {
        const std::optional<std::int32_t> key = XrefKey(GetXref(cLine));
        std::optional<std::int32_t> mrin;
        try {
            if (key) {
                mrin = LookupFam(*key);
            }
        } catch (const std::exception& e) {
            ui_.prompter.Message(MessageIcon::None, ProgramName,
                                 "Error in Process Line" + std::string(LineBreak) + e.what() +
                                     std::string(LineBreak) + std::string(cLine));
            throw ImportAborted{};
        }
        state_.CurrFam = mrin ? *mrin : AddFam(cLine, FamLine::Record);
        state_.DoNotProcess = false;
    } else {
        state_.DoNotProcess = true;
    }
}

void GedcomImport::DispatchLevel1(std::string_view cLine) {
    const std::string_view tag4 = Chars(cLine, 3, 4);
    const std::string_view tag3 = tag4.substr(0, std::min<std::size_t>(tag4.size(), 3));
    if (tag4 == "NAME") {
        UpdateName(cLine);
    } else if (tag4 == "TITL") {
        UpdateTitl(cLine);
    } else if (tag4 == "REFN") {
        UpdateRefn(cLine);
    } else if (tag3 == "SEX") {
        UpdateSex(cLine);
    } else if (tag4 == "OCCU") {
        UpdateOccu(cLine);
    } else if (tag4 == "NOTE") {
        AddNote(cLine);
        UpdateNote(cLine);
    } else if (tag4 == "HUSB") {
        UpdateHusb(cLine);
    } else if (tag4 == "WIFE") {
        UpdateWife(cLine);
    } else if (tag4 == "CHIL") {
        AddChil(cLine);
    } else if (tag3 == "DIV") {
        UpdateDiv(cLine);
    } else if (tag4 == "FAMS") {
        ++state_.MarriageNo;
        AddFam(cLine, FamLine::Fams);
    } else {
        state_.lBirt = tag4 == "BIRT";
        state_.lBapm = tag4 == "BAPM";
        state_.lDeat = tag4 == "DEAT";
        state_.lBuri = tag4 == "BURI";
        state_.lMarr = tag4 == "MARR";
    }
}

void GedcomImport::DispatchLevel2(std::string_view cLine) {
    const std::string_view tag4 = Chars(cLine, 3, 4);
    if (tag4 == "PLAC") {
        UpdatePlac(cLine);
    } else if (tag4 == "DATE") {
        UpdateDate(cLine);
    } else if (tag4.substr(0, std::min<std::size_t>(tag4.size(), 3)) == "AGE") {
        UpdateAge(cLine);
    } else if (tag4 == "CONT") {
        UpdateNote(cLine);
    }
}

} // namespace rw::gedcom
