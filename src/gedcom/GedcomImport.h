// The GEDCOM import engine: reads one file line by line and appends its individuals, families,
// child links and notes to the open family tree, in one transaction.
#pragma once

#include "base/Interaction.h"
#include "gedcom/GedcomLine.h"
#include "gedcom/ImportReport.h"
#include "gedcom/ImportState.h"
#include "gedcom/LinkSet.h"
#include "gedcom/NoteText.h"
#include "gedcom/Xref.h"
#include "gedcom/XrefCache.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rw::db {
class RecordSet;
class TreeDatabase;
} // namespace rw::db

namespace rw::gedcom {

enum class ImportOutcome {
    Completed, // every line read and the import committed
    Cancelled, // the user confirmed Cancel: the tree is as it was before
    Failed,    // an error was shown: the tree is as it was before
};

struct ImportSettings {
    // Least time between two services of the user interface (progress value and pending
    // events); zero services it before every line.
    std::chrono::milliseconds pumpInterval{20};
    // Runs inside the import's transaction after every row is written, before the commit:
    // what it writes is committed with the rows (the import's entry in the log).
    std::function<void(const ImportReport&)> beforeCommit;
    // Import a file whose content this tree holds already without asking first.
    bool importAgain = false;
    // Ask "Import Cancelled - Confirm?" when the cancel flag is seen; a batch run interrupted
    // by a signal has no one to ask, and its cancel is final.
    bool confirmCancel = true;
    // The encoding the file is read in, by name, instead of the one its bytes suggest.
    std::optional<std::string> encodingName;

    // Settings that service the interface before every line (the tests and the fuzz target).
    static ImportSettings EveryLine() {
        ImportSettings settings;
        settings.pumpInterval = std::chrono::milliseconds(0);
        return settings;
    }
};

// The fields of an individual's row that the import gives a value.
enum class IndiField {
    GivenNames,
    Surname,
    Titl,
    Occu,
    Refn,
    Sex,
    BirtDate,
    BirtPlac,
    AdopDate,
    AdopPlac,
    BapmDate,
    BapmPlac,
    DeatDate,
    DeatPlac,
    DeatAge,
    BuriDate,
    BuriPlac
};
inline constexpr std::size_t kIndiFieldCount = 17;

class GedcomImport {
public:
    GedcomImport(db::TreeDatabase& tree, Interaction ui, ImportSettings settings = {});

    // Reads the whole file and dispatches every line. The import runs in one transaction of
    // the tree: it is committed when reading ends normally and rolled back after a confirmed
    // Cancel or an error, so the tree then holds exactly what it held before.
    ImportOutcome ReadGed(const std::string& GedFile);

    const ImportState& State() const { return state_; }
    // What the last ReadGed did, for the person who ran it.
    const ImportReport& Report() const { return report_; }
    // The highest record numbers before the import; RIN and MRIN of State() are the highest
    // after it.
    std::int32_t StartRIN() const { return startRIN_; }
    std::int32_t StartMRIN() const { return startMRIN_; }

private:
    // Dispatcher.
    void ProcessLine(std::string_view text);
    void StartRecord(const GedcomLine& line);
    // False for a level-1 line of a kind the tree does not keep.
    bool DispatchLevel1(const GedcomLine& line);
    void DispatchLevel2(const GedcomLine& line);
    void ServiceUi(std::int64_t bytesRead, std::int64_t length);

    // Individuals.
    void AddIndi(const GedcomLine& line);
    void UpdateName(const GedcomLine& line);
    void UpdateTitl(const GedcomLine& line);
    void UpdateRefn(const GedcomLine& line);
    void UpdateSex(const GedcomLine& line);
    void UpdateOccu(const GedcomLine& line);
    void SetIndiField(const char* message, IndiField field, std::string_view value);
    std::string_view Whole(std::string_view value, const char* what);

    // Families and child links.
    enum class FamLine { Record, Fams };
    std::int32_t AddFam(const GedcomLine& line, FamLine from);
    void UpdateSpouse(const GedcomLine& line, bool husband);
    void AddChil(const GedcomLine& line);
    void AddFamc(const GedcomLine& line);
    void UpdateDiv(const GedcomLine& line);
    // Adds the link of child rin to family mrin unless this import made it already (false).
    bool AddChildLink(std::int32_t mrin, std::int32_t rin);
    // The same for a CHIL line, whose repetition is reported.
    void AddChilLink(std::int32_t mrin, std::int32_t rin);
    // The links to records that came later in the file, made once every record is read.
    void ResolvePendingLinks();

    // Events.
    void UpdateDate(const GedcomLine& line);
    void UpdatePlac(const GedcomLine& line);
    void UpdateAge(const GedcomLine& line);
    void StoreEventValue(bool isDate, std::string_view value, const char* message);

    // Notes.
    void AddNote(const GedcomLine& line);
    void UpdateNote(const GedcomLine& line);
    bool LoadNotes();
    // Note records (0 @N1@ NOTE): their text, and the NOTE lines that point at them.
    void StartNoteRecord(const GedcomLine& line);
    void EndNoteRecord();
    void ResolveNotePointers();

    // Record numbers and cross-reference tables.
    std::int32_t GetLastIndi();
    std::int32_t GetLastFam();
    std::optional<std::int32_t> XrefKey(const Xref& xref);
    std::optional<std::int32_t> LookupIndi(std::int32_t key);
    std::optional<std::int32_t> LookupFam(std::int32_t key);
    void EnterIndi(std::int32_t key, std::int32_t rin);
    void EnterFam(std::int32_t key, std::int32_t mrin);
    void EmptyXrefTables();

    // Rows kept in memory until their record ends: the individual read last (an open new
    // record of IndiTbl) with its notes, and the current family (an open new or edited record
    // of FamTbl). Each is written with one statement; the tree comes out as if every line had
    // been written at once.
    bool HasIndiRow() const;
    void SetIndi(IndiField field, std::string_view value);
    void FindIndiColumns();
    db::RecordSet* FamRow(const char* message) { return FamRowOf(state_.CurrFam, message); }
    db::RecordSet* FamRowOf(std::int32_t mrin, const char* message);
    void FlushIndividual();
    // Keeps the current individual's death-without-fields and RESN for PersonMarks.
    void NotePersonMark();
    // RESN of an individual: true when kept (confidential, privacy).
    bool UpdateResn(const GedcomLine& line);
    void WritePersonMarks();
    void FlushNotes();
    void FlushFamily();
    void FlushNewFamilies();
    void DiscardPending();

    // Run lifecycle and the failure policy.
    void BeginImport();
    void RollbackImport();
    template <class Body> void Trap(const char* message, Body&& body);
    void ShowHandlerError(const char* message, const std::exception& e);
    void ShowReadGedError(std::string_view description);

    db::TreeDatabase& tree_;
    Interaction ui_;
    ImportSettings settings_;
    ImportState state_;
    ImportReport report_;
    std::int32_t startRIN_ = 0;
    std::int32_t startMRIN_ = 0;
    bool begun_ = false;
    std::chrono::steady_clock::time_point nextService_{};
    static constexpr int kLinesPerClockCheck = 32;
    int linesSinceClock_ = 0;

    // Numbers given to cross-references without a usable number, by the 64-bit hash of their
    // text (XrefKey).
    std::unordered_map<std::uint64_t, std::int32_t> names_;
    // The cross-reference numbers of this import: in memory as far as they fit (16 MB and 8 MB
    // at most, room for two million individuals numbered in sequence), the rest in the tables.
    XrefCache indiCache_{21};
    XrefCache famCache_{20};

    bool indiPending_ = false;
    std::int32_t pendingRin_ = 0;
    std::uint32_t indiFieldsSet_ = 0; // the fields a handler has set since AddIndi
    // Where each IndiField is in the individuals table's fields, looked up once per import.
    std::array<int, kIndiFieldCount> indiColumns_{};

    enum class FamPending { None, New, Edited };
    FamPending famPending_ = FamPending::None;
    std::int32_t pendingMrin_ = 0;
    const char* famMessage_ = "";

    // The current individual: whether a NAME, a TITL and a BAPM line were read, and the
    // christening (CHR) kept for the baptism fields when the record has no BAPM.
    bool nameSeen_ = false;
    bool titlSeen_ = false;
    bool bapmSeen_ = false;
    bool chrSeen_ = false;
    std::optional<std::string> chrDate_;
    std::optional<std::string> chrPlac_;
    // The current individual: a DEAT or BURI line was read, and the record's RESN restriction.
    bool deathSeen_ = false;
    std::string resn_;
    // What decides whether a person of this import is published as living beyond the dates:
    // a death given with nothing the death and burial fields keep ("1 DEAT Y"), a RESN
    // confidential or privacy. Written to PersonMarks when the import ends.
    struct PersonMark {
        std::int32_t rin;
        bool died;
        std::string resn;
    };
    std::vector<PersonMark> personMarks_;

    // Links whose other end was not read yet, by the cross-reference number of that end.
    enum class LinkRole { Husb, Wife, Child };
    struct PendingLink {
        std::int32_t mrin;
        std::int32_t indiKey;
        LinkRole role;
    };
    std::vector<PendingLink> pendingLinks_;
    struct PendingFamc {
        std::int32_t famKey;
        std::int32_t rin;
    };
    std::vector<PendingFamc> pendingFamc_;
    LinkSet childLinks_; // every (family, child) link this import made
    // The families of this import, by MRIN − the start MRIN − 1. A family first met at its
    // own record takes the MarrNo of the first FAMS line that names it, as if that individual
    // had come first. Family n of the import is row n after the highest row the table held,
    // whenever it is written: the rows come out numbered as if each were written when its
    // family was first named.
    struct NewFamily {
        std::int32_t marrNo = 0;     // its MarrNo while the row is not written
        bool marrNoFromFams = false; // a FAMS line gave its MarrNo
        bool written = false;        // its row is in the table, or open as the current family
    };
    NewFamily* NewFamilyOf(std::int32_t mrin);
    std::int64_t NewFamilyRowid(std::int32_t mrin) const;
    void OpenNewFamilyRow(std::int32_t mrin, NewFamily& family);
    std::vector<NewFamily> newFamilies_;
    std::int64_t famRowBase_ = 0;

    std::int32_t notesMaxRin_ = 0; // the highest RIN of the notes table when the import began
    bool notesLoaded_ = false;
    bool notesExist_ = false;
    bool notesStored_ = false; // the row is in the table already (found there, not added)
    bool notesDirty_ = false;
    std::int64_t notesBookmark_ = 0;
    std::string notes_;
    std::string noteTrailing_; // the blanks that ended the last piece (a CONC may need them)

    // Note records by their cross-reference, the one being read, and NOTE pointers to records
    // not read yet (RIN of the owner, cross-reference).
    std::unordered_map<std::string, std::string> noteRecords_;
    bool inNoteRecord_ = false;
    std::string noteRecordXref_;
    std::string noteRecordText_;
    std::string noteRecordTrailing_;
    std::vector<std::pair<std::int32_t, std::string>> pendingNotePointers_;
};

} // namespace rw::gedcom
