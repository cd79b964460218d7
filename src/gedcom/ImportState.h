// The state of one import run, read and written by the dispatcher and the handlers.
#pragma once

#include <cstdint>

namespace rw::gedcom {

struct ImportState {
    // True while the lines of a level-0 record other than an individual or a family are skipped.
    bool DoNotProcess = false;
    // FAMS lines seen so far in the current individual record.
    std::int32_t MarriageNo = 0;
    // MRIN of the family whose record is being read (0 before the first).
    std::int32_t CurrFam = 0;
    // RIN of the individual whose record is being read (0 before the first).
    std::int32_t CurrRIN = 0;
    // The last RIN and MRIN given out.
    std::int32_t RIN = 0;
    std::int32_t MRIN = 0;
    // The individual table held no records when the import started.
    bool EmptyFiles = false;
    // What the level-1 line above the current line is: one of the events whose date, place
    // and age are kept, a note, or anything else (whose level-2 lines change nothing).
    enum class Level1 { Other, Birt, Bapm, Chr, Deat, Buri, Marr, Note };
    Level1 context = Level1::Other;
    // What the last level-0 line started: an individual, a family, the trailer.
    bool lIndi = false;
    bool lFam = false;
    bool lTrlr = false;
    // What the file showed of being a GEDCOM file: a level-0 HEAD as its first line, an
    // individual or family record anywhere.
    bool sawHead = false;
    bool sawRecord = false;
    bool firstLineRead = false;
};

} // namespace rw::gedcom
