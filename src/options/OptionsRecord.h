// The stored options row: its defaults at creation, loading into and saving from the live
// options.
#pragma once

#include "options/HtmlOptions.h"

#include <string>

namespace rw::db {
class Database;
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

// Which choices of the tree's last run a new run starts from: all of them (the options dialog),
// or the start person alone (the CLI, whose flags say the rest).
enum class LastRunChoices { All, StartPerson };

// The live options a newly opened options dialog holds: the stored row, the run-only options
// at their initial values, then what the tree's last run chose (RestoreLastRun). Without a
// remembered start person still in the tree there is none (caption empty, RIN 0): a run that
// needs one asks for it. The options dialog and the CLI's generate both start from it.
HtmlOptions NewRunOptions(db::TreeDatabase& tree, LastRunChoices choices = LastRunChoices::All);

// What a run chose, kept in the tree's settings ("LastRun.*") so that the tree's next session
// starts from it: report type, start person, output folder, prefix, extension, the per-run
// ticks, the year of "Omit Dates", individuals per file and the banner title the program
// filled in. Only values that changed are written, in one transaction, so a run that chose
// what the last one did leaves the file as it was. Throws StoreError when they cannot be kept.
void RememberRun(db::Database& database, const HtmlOptions& run);
// Brings the choices the tree's last run kept back into live. A value another program could
// have written wrongly is taken only when it is one the options can hold; the start person
// only while that RIN is still in the tree.
void RestoreLastRun(db::TreeDatabase& tree, HtmlOptions& live,
                    LastRunChoices choices = LastRunChoices::All);
// The RIN of the start person the tree's last run used, 0 when it kept none.
std::int32_t RememberedStartRIN(db::Database& database);
// The per-run ticks as the tree keeps them: NAME=0/1 joined by ";".
std::string RunTicksText(const HtmlOptions& run);

} // namespace rw
