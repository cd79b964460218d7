// The stored options row: its defaults at creation, loading into and saving from the live
// options.
#pragma once

#include "options/HtmlOptions.h"

namespace rw::db {
class RecordSet;
class TreeDatabase;
} // namespace rw::db

namespace rw {

// Adds the one Options row with the defaults of a new database and writes it.
void WriteDefaultOptions(db::RecordSet& options);
// Which texts of the Options row the live options hold: those whose Use flag is 1 (BannTitle,
// BannFile, BkgndFile, HomeURL, EMailAddress; the others always), as the options dialog shows
// them, or every text, as the CLI's options command sets them.
enum class TextsLoaded { WithTheirFlag, All };
// Loads the current Options row into the live options; no value loads as "".
void LoadOptions(const db::RecordSet& options, HtmlOptions& live,
                 TextsLoaded texts = TextsLoaded::WithTheirFlag);
// Saves the live options into the current Options row: every flag, colour, size step and
// choice, and every text that was loaded, an emptied one as no value. A text left unloaded
// (its Use flag was 0 in the row) keeps its stored value while its live text is empty.
void SaveOptions(const HtmlOptions& live, db::RecordSet& options,
                 TextsLoaded texts = TextsLoaded::WithTheirFlag);
// The start person of a new run: the first individual in name order (caption from
// FormatName, tag its RIN); an empty IndiTbl leaves the caption empty and the tag 0.
void LoadStartPerson(db::RecordSet& indiTbl, HtmlOptions& live);

// The live options a newly opened options dialog holds: the stored row, the run-only options
// at their initial values, and the first individual in name order as start person. The
// options dialog and the CLI's generate both start from it.
HtmlOptions NewRunOptions(db::TreeDatabase& tree);

} // namespace rw
